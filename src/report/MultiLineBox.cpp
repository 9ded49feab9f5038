/*
 * Keeps typed, pasted and composed text within a length limit in which a line break costs two,
 * because Text() hands each one out as CR LF. Inside the editor a break is a single "\n". Keys,
 * pasted text and input-method commits arrive by three separate overrides, and each measures the
 * new text against Room() before the base class inserts it.
 */
#include "report/MultiLineBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace {

// The box keeps a line break as "\n"; a selection reports it as the paragraph separator.
constexpr char16_t ParagraphSeparator = 0x2029;

bool IsBreak(QChar c)
{
    return c == QLatin1Char('\n') || c.unicode() == ParagraphSeparator;
}

// CR LF goes first; the other way round, its CR would become a break of its own and "a\r\nb" would
// gain an empty line.
QString ToBoxText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

MultiLineBox::MultiLineBox(const QString& name, QWidget* parent, int maxLength)
    : QPlainTextEdit(parent), maxLength_(maxLength)
{
    setObjectName(name);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!settingText_)
            emit textEdited();
    });
}

int MultiLineBox::CountedLength(const QString& text)
{
    int n = 0;
    for (QChar c : text)
        n += IsBreak(c) ? 2 : 1;
    return n;
}

QString MultiLineBox::Text() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void MultiLineBox::SetText(const QString& text)
{
    // setPlainText emits textChanged, and this flag keeps the constructor's handler from passing
    // it on as textEdited.
    settingText_ = true;
    setPlainText(maxLength_ > 0 ? Fit(ToBoxText(text), maxLength_) : ToBoxText(text));
    settingText_ = false;
}

// The selection is given back because the insertion replaces it. Meaningful only with a limit set,
// so callers test maxLength_ > 0 first.
int MultiLineBox::Room() const
{
    return maxLength_ - (CountedLength(toPlainText()) - CountedLength(textCursor().selectedText()));
}

// With room 4, "ab\ncd" gives "ab\n": 1 + 1 + 2 uses it up. A negative room gives an empty text.
QString MultiLineBox::Fit(const QString& text, int room)
{
    int used = 0;
    qsizetype n = 0;
    for (; n < text.size(); ++n) {
        const int w = IsBreak(text[n]) ? 2 : 1;
        if (used + w > room)
            break;
        used += w;
    }
    // Never half of a surrogate pair.
    if (n > 0 && n < text.size() && text[n - 1].isHighSurrogate())
        --n;
    return text.left(n);
}

void MultiLineBox::keyPressEvent(QKeyEvent* event)
{
    if (maxLength_ > 0 && !isReadOnly() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QString inserted;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            inserted = QStringLiteral("\n");
        else if (!event->text().isEmpty() && event->text()[0].isPrint())
            inserted = event->text();
        // Return costs 2, so with one place left it is refused while a letter still goes in.
        if (!inserted.isEmpty() && CountedLength(inserted) > Room()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool MultiLineBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void MultiLineBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    QString text = ToBoxText(source->text());
    if (maxLength_ > 0)
        text = Fit(text, Room());
    insertPlainText(text);
}

void MultiLineBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (maxLength_ > 0 && !event->commitString().isEmpty()) {
        const QString fitted = Fit(ToBoxText(event->commitString()), Room());
        // The base class takes the text from the event, so a shortened commit needs a new event
        // with the same preedit and replacement range.
        if (fitted != event->commitString()) {
            QInputMethodEvent cut(event->preeditString(), event->attributes());
            cut.setCommitString(fitted, event->replacementStart(), event->replacementLength());
            QPlainTextEdit::inputMethodEvent(&cut);
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(event);
}
