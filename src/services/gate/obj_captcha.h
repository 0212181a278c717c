#pragma once

#include <string>
#include "shell/kit/windows/modal_window.h"
#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// Whoever can open the preview of a next house, which a closed gate makes way for.
class PreviewOffer {
public:
    virtual void scr_show_prew() = 0;

protected:
    ~PreviewOffer() = default;
};

// The parental gate: a sum that a small child cannot do, and one try at it.
class obj_captcha : public ModalWindow {
public:
    explicit obj_captcha(Callback on_solved) : on_solved(std::move(on_solved)) {}

    std::string task_string;  // such as "3 + 4 = ?"

    void answer(int otvet);
    void close() override;  // unsolved

private:
    enum Alarm { report_entry };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_draw() override;
    void on_destroy() override;

    void offer_answers();
    void report_outcome(bool solved) const;

    Callback on_solved;
    int num3 = 0;  // the right answer
    Sprite spr;    // the plate behind the question
};

class obj_capBtn : public obj_btn {
public:
    obj_capBtn(Ref<obj_captcha> gate, int num) : num(num), parent_obj(std::move(gate)) {}

    const int num;

private:
    void on_create() override;
    void on_action() override;
    void on_draw() override;

    Ref<obj_captcha> parent_obj;
};

// Opens the gate, in place of any that is open. Only the right answer raises the callback.
void captcha(Callback on_solved);

}  // namespace corvantis
