#pragma once

#include <string_view>

#include "shell/kit/touch/mtObj.h"
#include "shell/kit/windows/obj_dlg.h"

namespace corvantis {

// A button, text or picture that stands where a layout table says. The desktop's layout editor works through this.
class LayoutElement : public DialogElement {
public:
    const std::string_view table;  // the name of its layout table
    const int ind;                 // its position number there
    bool dev_mode = false;         // being edited: it does not act, and stays where it is put

protected:
    LayoutElement(std::string_view table, int ind) : table(table), ind(ind) {}
};

}  // namespace corvantis
