// The details-of-result page: on one printable sheet, the selected types (section 1), the
// machine specification as a table beside the picture of the construction (section 2) and
// the operation pattern as a table beside the speed-profile chart (section 3). Opened by the
// result screen's Details button; Back and closing the window return to the result screen.
// The page only reads the job state. Print prints the sheet control by control.
#pragma once

#include <array>

#include "platform/Form.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace plat {
class Surface;
}

namespace plat {
class PageFrame;
class PageImage;
class PageLabel;
class ScrolledPage;
} // namespace plat

class FrmDtResult : public plat::Form {
    Q_OBJECT
public:
    FrmDtResult();

    QPushButton* CmdPrint;
    QPushButton* CmdCancel;
    QFrame* Picture1;              // the viewport
    plat::PageFrame* FrmResPic;  // the page
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;

    // Section 1.
    std::array<plat::PageLabel*, 3> LblSub{};
    std::array<plat::PageLabel*, 4> LblModel{};
    std::array<plat::PageLabel*, 4> LblResult{};
    // Section 2: the table's headings, rows 0-13 and the required power in row 14.
    plat::PageLabel* LblSpecItem;
    plat::PageLabel* LblValueItem;
    plat::PageLabel* LblUnitItem13;
    plat::PageLabel* LblItemSymbol;
    plat::PageLabel* LblMPic;
    std::array<plat::PageLabel*, 14> LblItem{};
    std::array<plat::PageLabel*, 15> LblValue{};
    std::array<plat::PageLabel*, 15> LblUnit{};
    std::array<plat::PageLabel*, 14> LblSymbol{};
    plat::PageLabel* LblPower;
    QLabel* LblSize;               // hidden; its width is the widest a unit may be
    std::array<QFrame*, 2> Frame1{};
    plat::PageImage* Image1;     // the machine picture
    // Section 3: the pattern table and the chart with its speed marks.
    plat::PageLabel* LblDrvItem;
    plat::PageLabel* LblTimeItem;
    plat::PageLabel* LblTimUnitItem;
    plat::PageLabel* LblSpeedItem;
    plat::PageLabel* LblSpeedUnitItem;
    plat::PageLabel* LblPaternPic;
    // Row numbers "1:" to "12:" are elements 0-5 and 8-13; 6 and 7 do not exist.
    std::array<plat::PageLabel*, 14> LblItemNum{};
    std::array<plat::PageLabel*, 16> LblDrvValue{};
    std::array<plat::PageLabel*, 16> LblDrvUnit{};
    std::array<plat::PageLabel*, 16> Lbldummy{};
    plat::PageImage* Image2;     // the speed-profile chart
    std::array<plat::PageLabel*, 4> LblSpeed{};

    // Line1(k): the page's lines, by their index on the page frame.
    static constexpr int LineCount = 58;
    // The two lines of the fourth result line, shown for the inverter only.
    static constexpr int FourthRowRule = 10;
    static constexpr int FourthRowColumn = 12;

    void CmdCancel_Click();
    void CmdPrint_Click();
    // The page's printer: every printed control of the page, in the page's order.
    void PrintResultPage(plat::Surface& target);

protected:
    void OnLoad() override;
    void OnResize() override;
    void OnQueryUnload(bool& cancel) override;
    void OnUnload(bool& cancel) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildPage();
    void BuildSections12();
    void BuildSection3();
    void FillMachineTable();

    plat::ScrolledPage* scrolled_ = nullptr;
};
