// The calculation-details page: every formula of the sizing with the job's values, drawn once
// on a tall picture box when the page loads and seen through a viewport with two scroll bars;
// Print draws it again, by the same procedures, on the printer. Back and closing return to
// the result screen; neither works while the page prints.
#pragma once

#include "platform/Form.h"

class QFrame;
class QPushButton;
class QScrollBar;

namespace plat {
class PictureBox;
class ScrolledPage;
}

class FrmDtCalc : public plat::Form {
    Q_OBJECT
public:
    FrmDtCalc();
    ~FrmDtCalc() override;

    QPushButton* CmdPrint;
    QPushButton* CmdCancel; // "Back"
    QFrame* Picture1;       // the viewport
    plat::PictureBox* PicCalc;
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;

    void CmdPrint_Click();
    void CmdCancel_Click();

protected:
    void OnLoad() override;
    void OnQueryUnload(bool& cancel) override;
    void OnUnload(bool& cancel) override;
    void OnResize() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The height of the drawing surface, in twips.
    void SetSurfaceHeight(double twips);

    plat::ScrolledPage* scrolled_;
};
