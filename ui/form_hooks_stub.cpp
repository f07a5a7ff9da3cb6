// Placeholders until the record/form wiring lands.
#include "ui/form_hooks.h"

namespace fe::ui {

void CommitShownRecords(App&) {}
void ShowPlayer(App&, int) {}
int ShownPlayerIndex(const App&) { return -1; }
void ShowCurrentPlayerAgain(App&) {}

}  // namespace fe::ui
