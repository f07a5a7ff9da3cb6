// "Randomize" on the Appearance pane: random motion values for the form.
#pragma once

namespace fe::ui {

struct App;

// Fills the nine motion edits with values 1..n, n by motion and by the
// generation in use; only the form changes.
void randomize_motions(App& app);

}  // namespace fe::ui
