// "&Select Teams" (command 2003): dialog 2100 lists the teams a manager may
// check; OK shows one modal report per chosen team, in list order.
#pragma once

namespace fe::ui {

struct App;

// Commits the form, then runs dialog 2100 modally (the caller has checked
// that a file is loaded).
void RunSelectTeams(App& app);

}  // namespace fe::ui
