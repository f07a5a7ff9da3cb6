// The pane settings that follow the generation of the loaded file: captions,
// list contents, enabled states and spin ranges.
#pragma once

namespace fe::ui {

struct App;

// The controls as they are for PES16 to PES19 with no generation applied
// (a load that fails before its generation is known).
void apply_base_state(App& app);
// When generation `generation` is being decoded; `from_base_state`: as if
// the base state came first, each control set once.
void apply_generation_settings(App& app, int generation, bool from_base_state);

}  // namespace fe::ui
