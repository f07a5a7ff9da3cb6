// The Team and Database menu operations: the team bulk operations (their
// form half for the shown player, their record half for its team-mates),
// the database repair, the team stat update and the roster export.
#pragma once

namespace fe::ui {

struct App;

void SetTeamEditedFlag(App& app);
void SetFpcInvisibility(App& app);
void RemoveFpcInvisibility(App& app);
void FixDatabase(App& app);
// The caller has checked that a team is chosen.
void UpdateTeamStats(App& app);
// "EDIT.tsv" in the working folder; silent, also when it cannot be written.
void ExportRosters(App& app);

// The FPC settings of the shown player's form, switched on or off.
void switch_fpc_form_on(App& app);
void switch_fpc_form_off(App& app);
// The form's sock length shows "Short": the FPC settings are on.
bool fpc_form_is_on(const App& app);

}  // namespace fe::ui
