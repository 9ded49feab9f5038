// The report page: the sheet for the customer with the customer and person blocks, the title,
// the selected products, five other rows and a comment, shown through a scrolled viewport and
// printed control by control. Its user part (the other rows and the comment with its font)
// is job record 5.
#pragma once

#include <array>

#include "platform/Form.h"

class QAction;
class QFrame;
class QLineEdit;
class QPushButton;
class QScrollBar;
class MultiLineBox;
struct ReportFill;

namespace plat {
class PageFrame;
class PageLabel;
class ScrolledPage;
class Surface;
} // namespace plat

class FrmPrint : public plat::Form {
    Q_OBJECT
public:
    FrmPrint();

    QScrollBar* VScroll1;
    QScrollBar* HScroll1;
    QPushButton* CmdCancel;
    QPushButton* CmdPrint;
    QFrame* PicPrint;
    plat::PageFrame* FraPrint;
    QAction* ChangFont;

    // The page. Lbl1(3) has no place on the page and stays hidden and empty.
    std::array<plat::PageLabel*, 19> LblFdat;
    std::array<plat::PageLabel*, 11> Lbl1;
    plat::PageLabel* LblTitle;
    std::array<plat::PageLabel*, 2> LblSub;
    std::array<plat::PageLabel*, 4> LblModel;
    std::array<plat::PageLabel*, 4> LblResult;
    MultiLineBox* TxtErr;
    std::array<QLineEdit*, 5> TxtOtherItem;
    std::array<QLineEdit*, 5> TxtOtherType;
    std::array<plat::PageLabel*, 5> LblOtherItem;
    std::array<plat::PageLabel*, 5> LblOtherType;
    MultiLineBox* TxtComment;

    // True: unloading the page shows the customer data screen again.
    bool ReturnToCustomerData = false;

    // Writes what the customer data screen fills in: the blocks (each label fitted to its
    // block), the title, the captions, the selected products and the failure text.
    void Fill(const ReportFill& fill);
    // Copies the other rows and the comment with its font into ReportPageRec.
    void StoreReportPage();
    // The page printer: every line, label and text box in the page's order on the target.
    void PrintReportPage(plat::Surface& target);

    void CmdCancel_Click();
    void CmdPrint_Click();
    void ChangFont_Click();

protected:
    void OnLoad() override;
    void OnQueryUnload(bool& cancel) override;
    void OnUnload(bool& cancel) override;
    void OnResize() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildPage();
    void UnloadSelf();

    plat::ScrolledPage* scroller_ = nullptr;
};
