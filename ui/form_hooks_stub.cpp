// Placeholders until the record/form wiring lands.
#include "ui/form_hooks.h"

#include "ui/app.h"

namespace fe::ui {

void CommitShownRecords(App&) {}
void ShowPlayer(App&, int) {}
int ShownPlayerIndex(const App& app) {
    const int row = app.state.SelectedRow;
    return row >= 0 && std::size_t(row) < app.state.RowToPlayer.size() ? app.state.RowToPlayer[std::size_t(row)] : -1;
}
void ShowCurrentPlayerAgain(App&) {}

}  // namespace fe::ui
