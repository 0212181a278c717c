#pragma once

namespace corvantis {

class obj_dlg;

// Builds the contents of the dialog's kind. An unknown kind stays a bare frame.
void get_dialog(obj_dlg& dialog);

}  // namespace corvantis
