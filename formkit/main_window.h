#pragma once

#include "formkit/failure.h"
#include "gamedata/failure_wording.h"

#include <memory>
#include <utility>

namespace formkit {

// What each program's ShowMainWindow does: creates its one window, runs its
// load handler (`load`: Form_Load on the forms) and shows it without
// blocking. When loading fails the failure has been reported, worded for a
// start in the folder at `place`, and the window stays hidden.
template <typename Form, typename... Arguments>
std::unique_ptr<Form> ShowLoadedWindow(gamedata::FailurePlace place, void (Form::*load)(),
                                       Arguments&&... arguments) {
    auto form = std::make_unique<Form>(std::forward<Arguments>(arguments)...);
    {
        const StartPhase starting(
            [place](const std::exception& error) { return gamedata::WordFailure(error, place); });
        RunHandler([&] { (form.get()->*load)(); });
    }
    if (!HasFailed()) {
        form->show();
    }
    return form;
}

} // namespace formkit
