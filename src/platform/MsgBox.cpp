/*
 * Answers a message box call from the newest scripted answerer, else from the installed presenter,
 * else with the first button, so that logic gets a result even where no window can be shown.
 */
#include "platform/MsgBox.h"

namespace plat {

namespace {
ScriptedAnswerer* g_answerer = nullptr;
MsgBoxPresenter g_presenter = nullptr;
} // namespace

MsgResult FirstButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::OkCancel: return MsgResult::Ok;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    case MsgButtons::YesNoCancel: return MsgResult::Yes;
    case MsgButtons::YesNo: return MsgResult::Yes;
    case MsgButtons::RetryCancel: return MsgResult::Retry;
    }
    return MsgResult::Ok;
}

QString DisplayText(const QString& text)
{
    QString shown = text;
    // The pairs go first; otherwise "\r\n" would turn into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// Answerers nest, so they must be destroyed in reverse order of creation; the end of one brings
// the earlier one back.
ScriptedAnswerer::ScriptedAnswerer() : previous_(g_answerer) { g_answerer = this; }
ScriptedAnswerer::~ScriptedAnswerer() { g_answerer = previous_; }

MsgResult MsgBox(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title)
{
    if (g_answerer) {
        g_answerer->shown_.push_back({text, icon, buttons, title});
        // The message is already recorded here, so Shown lists it even when no answer was queued.
        if (g_answerer->answers_.empty())
            return FirstButton(buttons);
        MsgResult r = g_answerer->answers_.front();
        g_answerer->answers_.pop_front();
        return r;
    }

    // Without a window part (a logic program) nobody could answer: the default button.
    return g_presenter ? g_presenter(text, icon, buttons, title) : FirstButton(buttons);
}

void SetMsgBoxPresenter(MsgBoxPresenter presenter) { g_presenter = presenter; }

} // namespace plat
