// A drawing surface measured in twips (1440 to the inch): a picture box on screen, the
// printer, or a recording surface for tests. Formulas and printed pages are drawn through
// this one interface, with the same calls for every target.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace plat {

class Surface {
public:
    virtual ~Surface() = default;

    // The current position: the top-left corner of the next text, in twips.
    double CurrentX = 0;
    double CurrentY = 0;

    // Font and pen. The setters only store; each target reads the state when it draws or measures.
    void SetFontName(const QString& name) { fontName_ = name; }
    const QString& FontName() const { return fontName_; }
    void SetFontSize(double points) { fontSize_ = points; }
    double FontSize() const { return fontSize_; }
    void SetFontBold(bool on) { bold_ = on; }
    bool FontBold() const { return bold_; }
    void SetFontItalic(bool on) { italic_ = on; }
    bool FontItalic() const { return italic_; }
    void SetFontUnderline(bool on) { underline_ = on; }
    bool FontUnderline() const { return underline_; }
    void SetForeColor(QColor c) { foreColor_ = c; }
    QColor ForeColor() const { return foreColor_; }
    // Line width in device dots.
    void SetDrawWidth(int dots) { drawWidth_ = dots < 1 ? 1 : dots; }
    int DrawWidth() const { return drawWidth_; }

    // Size of a text in the current font, in twips.
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;

    // Draws the text with its top-left corner at the current position; CurrentX then stands
    // just after it and CurrentY is unchanged.
    virtual void DrawText(const QString& text) = 0;
    // A straight line; the current position moves to its end.
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    // A picture scaled into the rectangle.
    virtual void PaintPicture(const QImage& picture, double x, double y, double width, double height) = 0;

    // Size of the drawing area in twips.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    // Clears what is drawn (a picture box); the current position goes to 0, 0.
    virtual void Cls() { CurrentX = 0; CurrentY = 0; }
    // Printer only: a new page, the end of the document (the pages go to the printer) and
    // the discard of the whole document. Other targets ignore them.
    virtual void NewPage() {}
    virtual void EndDoc() {}
    virtual void KillDoc() {}

private:
    QString fontName_ = QStringLiteral("Arial");
    double fontSize_ = 9;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    QColor foreColor_ = Qt::black;
    int drawWidth_ = 1;
};

} // namespace plat
