// The panes as the loader and the saver see them.
#pragma once

#include "edit_io/edit_file.h"

namespace fe::ui {

struct App;

class EditorView final : public LoadView, public SaveView {
public:
    explicit EditorView(App& app) : app_(app) {}
    void load_beginning(int generation) override;
    void decoding_generation(int generation) override;
    void load_completed() override;
    void load_failed(int code) override;
    void commit_shown_records(EditorState& state) override;

private:
    App& app_;
};

}  // namespace fe::ui
