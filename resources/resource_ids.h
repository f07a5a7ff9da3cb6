/* Resource and command IDs of the Windows editor.
   Plain preprocessor definitions only: this header is read by the resource
   compiler (app.rc) and by the C++ GUI code alike. The numbers are part of
   the program's interface (menu commands, dialog templates, their controls)
   and must not be renumbered. */
#ifndef FE_RESOURCES_RESOURCE_IDS_H
#define FE_RESOURCES_RESOURCE_IDS_H

/* ---- Artwork ---------------------------------------------------------- */
#define IDI_APP_LARGE                 1010  /* window icon, loaded at 48 x 48 */
#define IDI_APP_SMALL                 1011  /* small icon, loaded at 16 x 16 */
#define IDB_EMBLEM                    1012  /* 180 x 180 emblem for static 1141 */

/* ---- Menu 102 and its commands ----------------------------------------- */
#define IDR_MAIN_MENU                 102

/* File */
#define IDM_FILE_EXIT                 40001
#define IDM_FILE_OPEN_LATEST          40002 /* Ctrl+O only, no menu item: Load of the current generation */
#define IDM_FILE_SAVE                 40003
#define IDM_FILE_LOAD_PES16           40004
#define IDM_FILE_LOAD_PES17           40005
#define IDM_FILE_LOAD_PES18           40006
#define IDM_FILE_LOAD_PES19           40007
#define IDM_FILE_LOAD_PES20           40008
#define IDM_FILE_LOAD_PES21           40009
#define IDM_FILE_RECENT_FIRST         40070 /* File > Recent files: 40070 .. 40077 */
#define IDM_FILE_RECENT_LAST          40077

/* Edit */
#define IDM_EDIT_UNDO                 40060 /* Ctrl+Z */
#define IDM_EDIT_REDO                 40061 /* Ctrl+Y */

/* Player */
#define IDM_PLAYER_SET_ALL_STATS      40028 /* opens dialog 30000 */
#define IDM_PLAYER_TOGGLE_FPC         40029
#define IDM_PLAYER_BUMP_ALL_STATS     40030 /* opens dialog 2111 */
#define IDM_PLAYER_COPY_STATS         40031 /* opens dialog 2113 */
#define IDM_PLAYER_SWAP_STATS         40032 /* opens dialog 2117 */
#define IDM_PLAYER_SET_FIELD          40033 /* opens dialog 2300 for the selected rows */

/* Team */
#define IDM_TEAM_CLEAR_VISUAL_FLAGS   40040
#define IDM_TEAM_SET_EDITED_FLAG      40041
#define IDM_TEAM_SET_FPC              40042
#define IDM_TEAM_REMOVE_FPC           40043
#define IDM_TEAM_SAVE_SQUAD           40044
#define IDM_TEAM_LOAD_SQUAD           40045
#define IDM_TEAM_SET_BOOT_GLOVE_IDS   40046 /* opens dialog 2120 */
#define IDM_TEAM_UPDATE_STATS         40047

/* Database, with its AATF submenu */
#define IDM_AATF_CURRENT_TEAM         2002
#define IDM_AATF_SELECT_TEAMS         2003  /* opens dialog 2100 */
#define IDM_AATF_COMPARE_EDITS        2005
#define IDM_DATABASE_ROSTERS_TSV      40050
#define IDM_DATABASE_FIX              40051

/* ---- Empty pane templates (controls are created in code) -------------- */
#define IDD_STATS_PANE                1200
#define IDD_APPEARANCE_PANE           1400
#define IDD_TEAM_PANE                 1700

/* ---- AATF report, dialog 2000 (also the comparison report) ------------ */
#define IDD_AATF_REPORT               2000
#define IDC_REPORT_TEXT               2001
#define IDC_REPORT_OK                 2004

/* ---- AATF team selection, dialog 2100 ---------------------------------- */
#define IDD_SELECT_TEAMS              2100
#define IDC_SELECT_TEAMS_LIST         2101

/* ---- Buttons shared by the tool dialogs and dialog 2100 --------------- */
#define IDC_TOOL_ACTION               30001 /* OK / Copy / Swap / Set */
#define IDC_TOOL_CANCEL               30002 /* Cancel / Close */

/* ---- Set all ability stats (30000) and bump them (2111) --------------- */
#define IDD_SET_ALL_STATS             30000
#define IDD_BUMP_ALL_STATS            2111
#define IDC_STAT_VALUE                30003
#define IDC_STAT_SPIN                 30004

/* ---- Copy player stats, dialog 2113 ------------------------------------ */
#define IDD_COPY_STATS                2113
#define IDC_COPY_SOURCE_PID           2114
#define IDC_COPY_DESTINATION_PID      2115

/* ---- Swap player stats, dialog 2117 ------------------------------------ */
#define IDD_SWAP_STATS                2117
#define IDC_SWAP_PID_1                2118
#define IDC_SWAP_PID_2                2119

/* ---- Set boot/glove IDs, dialog 2120 ----------------------------------- */
#define IDD_BOOT_GLOVE_IDS            2120
#define IDC_BOOT_BASE_ID              2121
#define IDC_GLOVE_ID                  2122
#define IDC_BOOT_UNCHANGED            2123
#define IDC_BOOT_INCREMENTAL          2124
#define IDC_GLOVE_UNCHANGED           2125
#define IDC_GLOVE_LIKE_BOOTS          2126
#define IDC_GLOVE_ALL_SAME            2127
#define IDC_BOOT_GROUP                2128
#define IDC_GLOVE_GROUP               2129

/* ---- Set field for selected, dialog 2300 (modal) ----------------------- */
#define IDD_SET_FIELD                 2300
#define IDC_SET_FIELD_NAME            2301  /* drop-down list of the form's fields */
#define IDC_SET_FIELD_VALUE           2302

/* ---- Squad import choice, dialog 2200 (modal) -------------------------- */
#define IDD_IMPORT_CHOICE             2200
#define IDC_IMPORT_GAMEPLAY           2201
#define IDC_IMPORT_AESTHETICS         2202

/* Labels in the dialog templates carry no ID of their own. */
#ifndef IDC_STATIC
#define IDC_STATIC                    (-1)
#endif

#endif /* FE_RESOURCES_RESOURCE_IDS_H */
