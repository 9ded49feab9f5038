#include "pattern/PatternScreens.h"

#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "job/JobState.h"
#include "pattern/FrmDrvPtrn.h"
#include "pattern/FrmMovePtrn.h"

void RegisterPatternScreens()
{
    RegisterScreen(ScreenName::FrmMovePtrn, [] { return static_cast<plat::Form*>(plat::Load<FrmMovePtrn>()); });
    RegisterScreen(ScreenName::FrmDrvPtrn, []() -> plat::Form* {
        const bool fresh = !plat::IsLoaded<FrmDrvPtrn>();
        FrmDrvPtrn* form = plat::Load<FrmDrvPtrn>();
        if (fresh && !form->LoadSucceeded()) {
            // The catalogue's block could not be used (its message has been shown): the screen
            // does not open.
            UnloadWithoutQuestion(form);
            return nullptr;
        }
        return form;
    });
}
