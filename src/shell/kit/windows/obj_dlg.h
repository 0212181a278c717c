#pragma once

#include <string>

#include "shell/kit/windows/modal_window.h"

namespace corvantis {

class obj_dlg;

// Fills a dialog with the contents of its kind.
class DialogBuilder {
public:
    virtual void get_dialog(obj_dlg& dialog) = 0;

protected:
    ~DialogBuilder() = default;
};

// Marks what goes when the dialog behind it closes.
class DialogElement {
public:
    virtual ~DialogElement() = default;
};

// Every small pop-up window of the game: "no_inet", "exit", "rate_us", "start_lang" and "spromo".
class obj_dlg : public ModalWindow {
public:
    explicit obj_dlg(std::string name) : name(std::move(name)) {}

    const std::string name;

    void close() override;

    // Shows the text, unless another was shown in the last three seconds.
    void toast(std::string text);

private:
    enum Alarm { fill = 1, toast_pause = 2 };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_end_step() override;
    void on_destroy() override;

    void set_opacity(double opacity);
};

// Opens the shared dialog of that name at the centre of the screen.
Ref<obj_dlg> ins_dlg(std::string name);

// Closes every dialog.
void scr_ok();
// The same, for a "no" to leaving the game.
void scr_no_exit();

}  // namespace corvantis
