// Player > "Set field for selected...": dialog 2300 offers the form's
// numeric fields (tools/bulk_edit.h, settable_fields) and a value as the
// form shows it; OK asks "Set Form to 4 for 7 players?" and sets it on every
// selected row's player as one undo step.
#pragma once

namespace fe::ui {

struct App;

void SetFieldForSelected(App& app);

}  // namespace fe::ui
