// A multi-line text box as the report screens use it: its text holds its line breaks as
// CR LF pairs, as the records keep them; at most MaxLength characters, a line break counting
// two; Tab moves the focus on.
#pragma once

#include <QPlainTextEdit>

class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineBox(const QString& name, QWidget* parent, int maxLength = 0);

    // The text with CR LF line breaks.
    QString Text() const;
    // Sets the text (CR LF, a lone CR or LF all break a line); cut to MaxLength.
    void SetText(const QString& text);

    // 0 = no limit.
    int MaxLength() const { return maxLength_; }

    // The length as the limit counts it.
    static int CountedLength(const QString& text);

signals:
    // The user changed the text (typing, deleting, pasting); not sent for SetText.
    void textEdited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Characters that may still be inserted in place of the selection.
    int Room() const;
    // The longest start of the text that fits in `room` characters.
    static QString Fit(const QString& text, int room);

    int maxLength_;
    bool settingText_ = false;
};
