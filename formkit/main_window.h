#pragma once

#include "formkit/failure.h"

#include <memory>
#include <utility>

namespace formkit {

// What each program's ShowMainWindow does: creates its one window, runs its
// load handler (`load`: Form_Load on the forms) and shows it without
// blocking. When loading fails the failure has been reported, worded by
// `wording` as a failure at start, and the window stays hidden.
template <typename Form, typename... Arguments>
std::unique_ptr<Form> ShowLoadedWindow(StartWording wording, void (Form::*load)(),
                                       Arguments&&... arguments) {
    auto form = std::make_unique<Form>(std::forward<Arguments>(arguments)...);
    {
        const StartPhase starting(wording);
        RunHandler([&] { (form.get()->*load)(); });
    }
    if (!HasFailed()) {
        form->show();
    }
    return form;
}

} // namespace formkit
