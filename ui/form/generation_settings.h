// The pane settings that follow the generation of the loaded file: captions,
// list contents, enabled states and spin ranges.
#pragma once

namespace fe::ui {

struct App;

// When a load begins: the controls as they are for PES16 to PES19 with no
// generation applied.
void apply_base_state(App& app);
// When generation `generation` is being decoded.
void apply_generation_settings(App& app, int generation);

}  // namespace fe::ui
