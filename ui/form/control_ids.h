// Control IDs that the editor's code addresses by name. Every ID of the
// panes appears in their control tables; the ones below are the ones other
// code needs, and the tables use these names for them too.
#pragma once

namespace fe::ui::id {

inline constexpr int kScrollBar = 1002;
inline constexpr int kStatusBar = 1003;  // below the panes (ui/browse/status_bar.h)
inline constexpr int kTabControl = 1102;
inline constexpr int kPlayerList = 1103;
inline constexpr int kTeamSelector = 1104;
inline constexpr int kGoldTemplateButton = 1105;
inline constexpr int kSilverTemplateButton = 1106;
inline constexpr int kHeight180TemplateButton = 1107;
inline constexpr int kHeight185TemplateButton = 1109;
inline constexpr int kSetStatsButton = 1143;
inline constexpr int kTeamAbbrEdit = 1127;
inline constexpr int kTeamNameEdit = 1128;
inline constexpr int kShirtNameEdit = 1130;
inline constexpr int kWeightEdit = 1133;
inline constexpr int kAgeEdit = 1134;
inline constexpr int kShirtNumberEdit = 1135;
inline constexpr int kNationalityEdit = 1136;
inline constexpr int kStrongerFoot = 1138;
inline constexpr int kTeamIdEdit = 1126;
inline constexpr int kPlayerIdEdit = 1129;
inline constexpr int kHeightEdit = 1132;
inline constexpr int kSetStatsValue = 1144;
inline constexpr int kIsCaptain = 1146;
inline constexpr int kPlayerName = 1131;
inline constexpr int kEditedPlayer = 1137;
inline constexpr int kRegisteredPosition = 1139;
inline constexpr int kPlayingStyle = 1140;
inline constexpr int kSquadOrderSpin = 1142;
inline constexpr int kPlayerBitmap = 1141;
inline constexpr int kSearchLabel = 1150;  // "Find:"
inline constexpr int kSearchBox = 1151;
inline constexpr int kNoMatchesLabel = 1152;  // a child of the player list

// StatsPane
inline constexpr int kFirstSlider = 1201;
inline constexpr int kFirstComStyle = 1214;
inline constexpr int kComStyleCount = 7;
inline constexpr int kFirstSkill = 1601;
inline constexpr int kSkillCount = 41;
inline constexpr int kFirstLateSkill = 1629;   // the 29th skill: from PES19 on
inline constexpr int kLastSkill = 1641;
inline constexpr int kFirstAbilityEdit = 1250;  // 1250 + 2k, k = 0..24
inline constexpr int kAbilityCount = 25;
inline constexpr int kFirstAbilityLabel = 1330;
inline constexpr int ability_label(int k) { return kFirstAbilityLabel + k; }
inline constexpr int kPhysicalContactEdit = 1280;
inline constexpr int kWeakFootUseEdit = 1300;
inline constexpr int kWeakFootAccEdit = 1302;
inline constexpr int kFormEdit = 1304;
inline constexpr int kInjuryEdit = 1306;
inline constexpr int kPhysicalContactLabel = 1345;
inline constexpr int kBalanceLabel = 1344;  // "Balance:" before PES20
inline constexpr int kTightPossessionEdit = 1296;
inline constexpr int kTightPossessionLabel = 1353;
inline constexpr int kAggressionEdit = 1298;
inline constexpr int kAggressionLabel = 1354;
inline constexpr int kFirstPositionLabel = 1314;
inline constexpr int kLastPositionLabel = 1326;

// AppearancePane
inline constexpr int kFirstVisualFlag = 1401;  // edited face, hairstyle, physique, strip style
inline constexpr int kEditedFace = kFirstVisualFlag;
inline constexpr int kEditedHairstyle = kFirstVisualFlag + 1;
inline constexpr int kEditedPhysique = kFirstVisualFlag + 2;
inline constexpr int kEditedStripStyle = kFirstVisualFlag + 3;
inline constexpr int kIsCopyCheck = 1405;
inline constexpr int kModelIdEdit = 1406;
inline constexpr int kFirstPhysiqueEdit = 1407;  // 1407 + 2k, spin 1408 + 2k, k = PhysiqueRow
// The physique rows in pane order: the head first (the record keeps it last).
enum PhysiqueRow : int {
    kHeadLength, kHeadWidth, kHeadDepth, kNeckLength, kNeckSize, kShoulderHeight, kShoulderWidth,
    kChestSize, kWaistSize, kArmSize, kArmLength, kThighSize, kCalfSize, kLegLength, kPhysiqueRowCount
};
inline constexpr int physique_edit(PhysiqueRow row) { return kFirstPhysiqueEdit + 2 * row; }
inline constexpr int physique_spin(PhysiqueRow row) { return physique_edit(row) + 1; }
inline constexpr int kSkinColour = 1435;
inline constexpr int kEyeColour = 1436;
inline constexpr int kBootsIdEdit = 1437;
inline constexpr int kGlovesIdEdit = 1438;
inline constexpr int kWristTaping = 1439;
inline constexpr int kGlassesStyle = 1450;
inline constexpr int kGlassesColour = 1451;
inline constexpr int kSleeves = 1452;
inline constexpr int kInners = 1453;
inline constexpr int kSockLength = 1454;
inline constexpr int kShirttail = 1456;
inline constexpr int kAnkleTapingCheck = 1457;
inline constexpr int kGlovesCheck = 1458;
inline constexpr int kUndershorts = 1459;
inline constexpr int kFirstMotionEdit = 1500;   // 1500 + 2k, spin 1501 + 2k
inline constexpr int kGoalCelebration1Edit = 1514;  // the motion rows after the seven motions
inline constexpr int kGoalCelebration2Edit = 1516;
inline constexpr int kRandomize = 1518;
// 1591 is also the TeamPane's "Color 1 Red:" label: each pane finds its own.
inline constexpr int kDribblingMotionLabel = 1591;
inline constexpr int kDribblingMotionEdit = 1519;
inline constexpr int kDribblingMotionSpin = 1520;
inline constexpr int kDribbleHandLabel = 1521;
inline constexpr int kDribbleHand = 1522;
inline constexpr int kStarRatingLabel = 3000;
inline constexpr int kStarRatingEdit = 3001;
inline constexpr int kStarRatingSpin = 3002;
inline constexpr int kPlayingAttitudeLabel = 3003;
inline constexpr int kPlayingAttitudeEdit = 3004;
inline constexpr int kPlayingAttitudeSpin = 3005;

// TeamPane
inline constexpr int kColour1Red = 1701;
inline constexpr int kColour1Green = 1703;
inline constexpr int kColour1Blue = 1705;
inline constexpr int kColour2Red = 1707;
inline constexpr int kColour2Green = 1709;
inline constexpr int kColour2Blue = 1711;
inline constexpr int kSwatch1 = 1720;
inline constexpr int kSwatch2 = 1721;
inline constexpr int kManagerIdEdit = 1722;
inline constexpr int kStadiumIdEdit = 1723;

}  // namespace fe::ui::id
