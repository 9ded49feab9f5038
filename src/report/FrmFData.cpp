#include "report/FrmFData.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "common/TextProcs.h"
#include "frame/InputBoxes.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "job/JobState.h"
#include "platform/Controls.h"
#include "platform/NamedControls.h"
#include "platform/OptionButton.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "platform/Validation.h"
#include "report/MultiLineBox.h"
#include "report/FrmPrint.h"
#include "report/ReportFill.h"

namespace {

constexpr quint32 RequiredColor = 0x0080FFFF;  // a required box not yet entered
constexpr quint32 WindowColor = 0x80000005;    // the system window background
constexpr quint32 CustomerPanelColor = 0x00FFFFC0;
constexpr quint32 InfoBackColor = 0x80000018;  // the system info background

constexpr int BoxLeft = 3240;
constexpr int BoxWidth = 3495;
constexpr int BoxHeight = 375;
constexpr int BoxMaxLength = 16;
constexpr int OtherMaxLength = 39;
const QDate FirstPickerDay(1999, 1, 1);
const QDate LastPickerDay(9999, 12, 31);

constexpr int CustomerBoxTop[7] = {0, 360, 720, 1080, 1440, 1800, 2160};
constexpr int PersonBoxTop[8] = {3600, 3960, 4320, 4680, 5040, 5400, 5760, 6120};

void SetColor(QWidget* w, QPalette::ColorRole role, quint32 color)
{
    QPalette pal = w->palette();
    const QColor c = plat::VbColor(color);
    pal.setColor(QPalette::Active, role, c);
    pal.setColor(QPalette::Inactive, role, c);
    w->setPalette(pal);
}

// The box's back colour by its number, kept beside the palette for the rules and the tests.
void SetBackColor(QLineEdit* box, quint32 color)
{
    box->setProperty("BackColor", color);
    SetColor(box, QPalette::Base, color);
}

void SetFontSize(QWidget* w, double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    w->setFont(f);
}

// A panel behind captions: a coloured label with a border.
QLabel* MakePanel(int index, QWidget* parent, int left, int top, int width, int height, quint32 color)
{
    QLabel* panel = plat::MakeLabel(QStringLiteral("Label4_%1").arg(index), QString(), parent, left, top, width, height);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    SetColor(panel, QPalette::Window, color);
    return panel;
}

QLabel* MakeCaption(const QString& name, const QString& text, QWidget* parent, int left, int top, int width = 0,
                    int height = 0)
{
    QLabel* label = plat::MakeLabel(name, text, parent, left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    SetFontSize(label, 9.75);
    if (width == 0) {
        label->adjustSize();
    } else {
        label->setWordWrap(true);
    }
    return label;
}

// An entry of the lists, which sort their entries by text without regard to case.
class EntryItem : public QListWidgetItem {
public:
    EntryItem(const CustomerEntry& entry) : QListWidgetItem(entry.Text)
    {
        setData(Qt::UserRole, int(entry.Number));
    }
    bool operator<(const QListWidgetItem& other) const override
    {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

bool Blank(const QLineEdit* box)
{
    return TrimText(box->text()).isEmpty();
}

} // namespace

FrmFData::FrmFData() : WizardForm(QString(ScreenName::FrmFData))
{
    // The screen has no menus of its own.
    menuBar()->hide();
    QWidget* f = Frm1;
    SetFontSize(f, 9.75);

    // The block panels and captions.
    Label4[2] = MakePanel(2, f, 480, 0, 1455, 3255, CustomerPanelColor);
    Label4[1] = MakePanel(1, f, 480, 3600, 1455, 3255, InfoBackColor);
    const int customerPanels[6] = {0, 3, 4, 5, 6, 7};
    const int customerPanelTop[6] = {0, 360, 1440, 1800, 2160, 2520};
    const int customerPanelHeight[6] = {375, 1095, 375, 375, 375, 735};
    for (int p = 0; p < 6; ++p)
        Label4[customerPanels[p]] = MakePanel(customerPanels[p], f, 1920, customerPanelTop[p], 1335,
                                              customerPanelHeight[p], CustomerPanelColor);
    const int personPanelTop[7] = {3600, 3960, 5040, 5400, 5760, 6120, 6480};
    const int personPanelHeight[7] = {375, 1095, 375, 375, 375, 375, 375};
    for (int p = 0; p < 7; ++p)
        Label4[8 + p] = MakePanel(8 + p, f, 1920, personPanelTop[p], 1335, personPanelHeight[p], InfoBackColor);

    Lbl1[0] = MakeCaption(QStringLiteral("Lbl1_0"), QStringLiteral("Customer's "), f, 720, 1440);
    Lbl1[1] = MakeCaption(QStringLiteral("Lbl1_1"), QStringLiteral("Person in charge's"), f, 660, 5040, 1095, 555);
    for (QLabel* l : Lbl1) {
        SetFontSize(l, 11.25);
        if (!l->wordWrap())
            l->adjustSize();
    }

    struct Caption {
        int index;
        const char* text;
        int left, top, width, height;
    };
    const Caption captions[] = {
        {0, "Company", 2160, 120, 0, 0},           {1, "Department name", 2100, 720, 1095, 555},
        {2, "Name", 2280, 1560, 0, 0},             {3, "Phone", 2280, 1920, 0, 0},
        {4, "FAX", 2280, 2265, 0, 0},              {5, "Customer\r\ninformation *", 2100, 2640, 1095, 555},
        {6, "Company", 2160, 3720, 0, 0},          {7, "Department name", 2100, 4320, 1095, 555},
        {8, "Name", 2280, 5160, 0, 0},             {10, "Phone", 2280, 5520, 0, 0},
        // "Selection number" starts a little left of its place, so that its last letter
        // is not under its box.
        {9, "FAX", 2310, 5880, 0, 0},              {11, "Selection number", 1935, 6240, 0, 0},
        {12, "Selection day", 1980, 6600, 0, 0},
    };
    for (const Caption& c : captions) {
        QString text = QString::fromLatin1(c.text);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        Lbl2[c.index] = MakeCaption(QStringLiteral("Lbl2_%1").arg(c.index), text, f, c.left, c.top, c.width, c.height);
    }
    SetFontSize(Lbl2[11], 8.25);
    Lbl2[11]->adjustSize();
    for (QLabel* l : Lbl2)
        l->raise();
    for (QLabel* l : Lbl1)
        l->raise();

    // The boxes, in the order Tab takes them.
    const auto makeBox = [f](const QString& name, int top) {
        auto* box = new QLineEdit(f);
        box->setObjectName(name);
        box->setMaxLength(BoxMaxLength);
        SetFontSize(box, 9.75);
        plat::Place(box, BoxLeft, top, BoxWidth, BoxHeight);
        SetBackColor(box, RequiredColor);
        return box;
    };
    for (int i = 0; i < 7; ++i)
        TxtCtmr[i] = makeBox(QStringLiteral("TxtCtmr_%1").arg(i), CustomerBoxTop[i]);
    TxtOther = new MultiLineBox(QStringLiteral("TxtOther"), f, OtherMaxLength);
    SetFontSize(TxtOther, 9.75);
    plat::Place(TxtOther, BoxLeft, 2520, BoxWidth, 735);
    Label1 = MakeCaption(QStringLiteral("Label1"), QStringLiteral("*This content is not printed. "), f, 3360, 3300);
    for (int j = 0; j < 8; ++j)
        TxtCslr[j] = makeBox(QStringLiteral("TxtCslr_%1").arg(j), PersonBoxTop[j]);
    DTPkr = new plat::DatePicker(f);
    DTPkr->setObjectName(QStringLiteral("DTPkr"));
    DTPkr->SetCustomFormat(QStringLiteral("MMM,dd,yyyy"));
    DTPkr->setDateRange(FirstPickerDay, LastPickerDay);
    SetFontSize(DTPkr, 9.75);
    plat::Place(DTPkr, BoxLeft, 6480, BoxWidth, BoxHeight);

    // The two lists with their buttons.
    const auto makeList = [f](QGroupBox*& frame, QListWidget*& list, QPushButton*& reg, QPushButton*& del,
                                    const QString& frameName, const QString& caption, int top, int n) {
        frame = plat::MakeFrame(frameName, caption, f, 7560, top, 2775, 3255);
        list = new QListWidget(frame);
        list->setObjectName(QStringLiteral("List%1").arg(n));
        list->setSortingEnabled(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        plat::Place(list, 120, 240, 2535, 2160);
        reg = plat::MakeButton(QStringLiteral("CmdRgstr%1").arg(n), QStringLiteral("Register"), frame, 360, 2520, 1095);
        del = plat::MakeButton(QStringLiteral("CmdDlt%1").arg(n), QStringLiteral("Delete"), frame, 1560, 2520, 1095);
    };
    makeList(FraCtmr, List1, CmdRgstr1, CmdDlt1, QStringLiteral("FraCtmr_0"), QStringLiteral("Customer data list"), 0, 1);
    makeList(FraCslr, List2, CmdRgstr2, CmdDlt2, QStringLiteral("FraCslr_1"), QStringLiteral("Person in charge data list"),
             3600, 2);

    Frame2 = plat::MakeFrame(QStringLiteral("Frame2"),
                             QStringLiteral("Method of inputting customer's and person in charge's data"), f, 1560, 7200,
                             5175, 735);
    OptDataIn[0] = new plat::OptionButton(QStringLiteral("All input"), Frame2);
    OptDataIn[1] = new plat::OptionButton(QStringLiteral("Temp selection"), Frame2);
    for (int i = 0; i < 2; ++i) {
        OptDataIn[i]->setObjectName(QStringLiteral("OptDataIn_%1").arg(i));
        plat::Place(OptDataIn[i], i == 0 ? 375 : 2535, 300, 2000, 300);
    }
    OptDataIn[0]->setChecked(true);

    // A little wider than the Back button, so that "Print screen" fits.
    CmdOk = plat::MakeButton(QStringLiteral("CmdOk"), QStringLiteral("OK"), f, 7920, 7320, 1095, 495);
    CmdOk->setEnabled(false);
    CmdOk->setDefault(true);
    CmdCancel = plat::MakeButton(QStringLiteral("CmdCancel"), QStringLiteral("Back"), f, 9120, 7320, 915, 495);

    // Handlers.
    for (int i = 0; i < 7; ++i)
        connect(TxtCtmr[i], &QLineEdit::textEdited, this, [this, i] { TextChanged(true, i); });
    for (int j = 0; j < 8; ++j)
        connect(TxtCslr[j], &QLineEdit::textEdited, this, [this, j] { TextChanged(false, j); });
    std::vector<QWidget*> trimmed(TxtCtmr.begin(), TxtCtmr.end());
    trimmed.insert(trimmed.end(), TxtCslr.begin(), TxtCslr.end());
    for (int i = 0; i < 7; ++i)
        plat::SetValidateHandler(TxtCtmr[i], [this, i] {
            SetBoxText(true, i, TrimText(TxtCtmr[i]->text()));
            return true;
        });
    for (int j = 0; j < 8; ++j)
        plat::SetValidateHandler(TxtCslr[j], [this, j] {
            SetBoxText(false, j, TrimText(TxtCslr[j]->text()));
            return true;
        });
    plat::SetValidateHandler(TxtOther, [this] {
        const QString t = TrimText(TxtOther->Text());
        if (t != TxtOther->Text())
            TxtOther->SetText(t);
        return true;
    });
    for (QWidget* box : trimmed)
        box->installEventFilter(this);
    TxtOther->installEventFilter(this);

    // A list is clicked when its choice changes (mouse or keys) and when the entry already
    // chosen is clicked again; a click that changes the choice loads the entry once.
    for (CustomerKind kind : {CustomerKind::Customer, CustomerKind::Person}) {
        QListWidget* list = ListOf(kind);
        connect(list, &QListWidget::itemSelectionChanged, this, [this, kind] { List_Click(kind); });
        connect(list, &QListWidget::itemClicked, this, [this, kind] {
            if (pressOnChosen_)
                List_Click(kind);
        });
        list->viewport()->installEventFilter(this);
    }
    connect(CmdRgstr1, &QPushButton::clicked, this, [this] { CmdRgstr_Click(CustomerKind::Customer); });
    connect(CmdRgstr2, &QPushButton::clicked, this, [this] { CmdRgstr_Click(CustomerKind::Person); });
    connect(CmdDlt1, &QPushButton::clicked, this, [this] { CmdDlt_Click(CustomerKind::Customer); });
    connect(CmdDlt2, &QPushButton::clicked, this, [this] { CmdDlt_Click(CustomerKind::Person); });
    for (int i = 0; i < 2; ++i)
        connect(OptDataIn[i], &QRadioButton::clicked, this, [this, i] { OptDataIn_Click(i); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });

    SetContentSize(10455, 7935);
    resize(plat::ToPixelsX(10785), plat::ToPixelsY(8700));
}

// ---- Load ---------------------------------------------------------------------------------

void FrmFData::OnLoad()
{
    JobState& job = Job();
    setWindowTitle(QStringLiteral("Korvane Dravix - Customer's and person in charge's data - ") + job.JobTitle);
    CmdOk->setText(job.FDataForPrint ? QStringLiteral("Print screen") : QStringLiteral("Save"));
    tempSelection_ = false;
    for (QLineEdit* box : TxtCtmr)
        SetBackColor(box, RequiredColor);
    for (QLineEdit* box : TxtCslr)
        SetBackColor(box, RequiredColor);

    // The registered customers and persons; a damaged file has said so and lists what it can.
    file_.Open();
    fillingList_ = true;
    for (CustomerKind kind : {CustomerKind::Customer, CustomerKind::Person}) {
        QListWidget* list = ListOf(kind);
        for (const CustomerEntry& e : file_.Entries(kind))
            list->addItem(new EntryItem(e));
        list->setCurrentRow(-1);
    }
    fillingList_ = false;

    QDate day = QDate::currentDate();
    if (job.InputDoneFlags & DoneCustomer) {
        for (int i = 0; i < 7; ++i)
            SetBoxText(true, i, job.Customer.CustomerData[i].Text());
        TxtOther->SetText(job.Customer.CustomerInfo.Text());
        for (int j = 0; j < 8; ++j)
            SetBoxText(false, j, job.Person.PersonData[j].Text());
        if (!job.Person.AllInput) {
            OptDataIn[1]->setChecked(true);
            OptDataIn_Click(1);
        }
        // A stored day the picker can't show (before 1999, none at all) gives today.
        const QDate stored = SerialToDate(job.Person.SelectionDay);
        if (stored.isValid() && stored >= FirstPickerDay && stored <= LastPickerDay)
            day = stored;
    }
    DTPkr->SetValue(day);
}

// ---- Boxes and rules ----------------------------------------------------------------------

void FrmFData::SetBoxText(bool customer, int i, const QString& text)
{
    QLineEdit* box = customer ? TxtCtmr[i] : TxtCslr[i];
    if (box->text() == text)
        return;
    box->setText(text);
    TextChanged(customer, i);
}

void FrmFData::TextChanged(bool customer, int i)
{
    UpdateOkEnabled();
    if (tempSelection_)
        return;
    QLineEdit* const* boxes = customer ? TxtCtmr.data() : TxtCslr.data();
    SetBackColor(boxes[i], Blank(boxes[i]) ? RequiredColor : WindowColor);
    const bool anyDepartment = !Blank(boxes[1]) || !Blank(boxes[2]) || !Blank(boxes[3]);
    for (int d = 1; d <= 3; ++d)
        SetBackColor(boxes[d], anyDepartment ? WindowColor : RequiredColor);
}

void FrmFData::UpdateOkEnabled()
{
    const auto blockDone = [](QLineEdit* const* boxes, std::initializer_list<int> required) {
        for (int i : required)
            if (Blank(boxes[i]))
                return false;
        return !Blank(boxes[1]) || !Blank(boxes[2]) || !Blank(boxes[3]);
    };
    CmdOk->setEnabled(tempSelection_ ||
                      (blockDone(TxtCtmr.data(), {0, 4, 5, 6}) && blockDone(TxtCslr.data(), {0, 4, 5, 6, 7})));
}

void FrmFData::OptDataIn_Click(int index)
{
    if (index == 1) {
        if (tempSelection_)
            return;
        tempSelection_ = true;
        for (int i = 0; i < 7; ++i) {
            TxtCtmr[i]->setEnabled(false);
            SetBoxText(true, i, QString());
            SetBackColor(TxtCtmr[i], WindowColor);
        }
        for (int l = 0; l <= 5; ++l)
            Lbl2[l]->setEnabled(false);
        Lbl1[0]->setEnabled(false);
        TxtOther->setEnabled(false);
        TxtOther->SetText(QString());
        SetBoxText(true, 0, QStringLiteral("Temp selection"));
        List1->setEnabled(false);
        CmdRgstr1->setEnabled(false);
        CmdDlt1->setEnabled(false);
        UpdateOkEnabled();
        for (QLineEdit* box : TxtCslr)
            SetBackColor(box, WindowColor);
        return;
    }

    if (!tempSelection_)
        return;
    tempSelection_ = false;
    for (QLineEdit* box : TxtCtmr) {
        box->setEnabled(true);
        SetBackColor(box, RequiredColor);
    }
    for (int l = 0; l <= 5; ++l)
        Lbl2[l]->setEnabled(true);
    Lbl1[0]->setEnabled(true);
    TxtOther->setEnabled(true);
    List1->setEnabled(true);
    SetBoxText(true, 0, QString());
    CmdRgstr1->setEnabled(true);
    CmdDlt1->setEnabled(true);
    UpdateOkEnabled();
    for (QLineEdit* box : TxtCslr)
        SetBackColor(box, Blank(box) ? RequiredColor : WindowColor);
    const bool anyDepartment = !Blank(TxtCslr[1]) || !Blank(TxtCslr[2]) || !Blank(TxtCslr[3]);
    for (int d = 1; d <= 3; ++d)
        SetBackColor(TxtCslr[d], anyDepartment ? WindowColor : RequiredColor);
}

bool FrmFData::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == List1->viewport() || watched == List2->viewport())) {
        const QListWidget* list = watched == List1->viewport() ? List1 : List2;
        const QListWidgetItem* item = list->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        pressOnChosen_ = item && item->isSelected();
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            SelectAllText(box);
        else if (watched == TxtOther)
            TxtOther->selectAll();
    }
    return WizardForm::eventFilter(watched, event);
}

// ---- The lists ----------------------------------------------------------------------------

QListWidget* FrmFData::ListOf(CustomerKind kind) const
{
    return kind == CustomerKind::Customer ? List1 : List2;
}

void FrmFData::List_Click(CustomerKind kind)
{
    if (fillingList_)
        return;
    QListWidget* list = ListOf(kind);
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    CustomerRec rec;
    if (!file_.Read(kind, selected.front()->data(Qt::UserRole).toInt(), &rec)) {
        file_.TellDamaged();
        return;
    }
    const bool customer = kind == CustomerKind::Customer;
    for (int i = 0; i < 7; ++i)
        SetBoxText(customer, i, rec.CustomerData[i].Text());
    if (customer)
        TxtOther->SetText(rec.CustomerInfo.Text());
    UpdateOkEnabled();
}

void FrmFData::CmdRgstr_Click(CustomerKind kind)
{
    const bool customer = kind == CustomerKind::Customer;
    QLineEdit* const* boxes = customer ? TxtCtmr.data() : TxtCslr.data();
    if (boxes[0]->text().isEmpty() || boxes[4]->text().isEmpty())
        return;
    CustomerRec rec;
    for (int i = 0; i < 7; ++i)
        rec.CustomerData[i].Assign(boxes[i]->text());
    if (customer)
        rec.CustomerInfo.Assign(TxtOther->Text());
    const CustomerEntry entry = file_.Register(kind, rec);
    if (entry.Number == 0)
        return;
    QListWidget* list = ListOf(kind);
    fillingList_ = true;
    list->addItem(new EntryItem(entry));
    fillingList_ = false;
}

void FrmFData::CmdDlt_Click(CustomerKind kind)
{
    QListWidget* list = ListOf(kind);
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (list->count() == 0 || selected.isEmpty())
        return;
    plat::HourglassScope hourglass;
    const int k = selected.front()->data(Qt::UserRole).toInt();
    const int moved = file_.Delete(kind, k);
    if (moved == 0)
        return;
    fillingList_ = true;
    delete list->takeItem(list->row(selected.front()));
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->data(Qt::UserRole).toInt() == moved)
            list->item(r)->setData(Qt::UserRole, k);
    list->clearSelection();
    list->setCurrentRow(-1);
    fillingList_ = false;
}

// ---- OK, Back, closing ----------------------------------------------------------------------

QString FrmFData::CustomerText(int i) const
{
    return i >= 0 && i < 7 ? TxtCtmr[i]->text() : QString();
}

QString FrmFData::OtherText() const
{
    return TxtOther->Text();
}

QString FrmFData::PersonText(int j) const
{
    return j >= 0 && j < 8 ? TxtCslr[j]->text() : QString();
}

bool FrmFData::AllInputSelected() const
{
    return OptDataIn[0]->isChecked();
}

QDate FrmFData::SelectionDate() const
{
    return DTPkr->Value();
}

void FrmFData::CmdOk_Click()
{
    plat::SetHourglass(true);
    JobState& job = Job();
    for (int i = 0; i < 7; ++i)
        job.Customer.CustomerData[i].Assign(CustomerText(i));
    job.Customer.CustomerInfo.Assign(OtherText());
    for (int j = 0; j < 8; ++j)
        job.Person.PersonData[j].Assign(PersonText(j));
    job.Person.AllInput = AllInputSelected();
    job.Person.SelectionDay = DateToSerial(SelectionDate());
    job.Input.JobFileVersion = JobFileStamp;
    job.InputDoneFlags = static_cast<int16_t>(job.InputDoneFlags | DoneCustomer);

    if (job.FDataForPrint) {
        FrmPrint* page = FillReportPage();
        plat::SetHourglass(false);
        ApplyWindowState(page);
        page->Show();
        UnloadWithoutQuestion(this);
        return;
    }

    const bool saved = SaveJobFile(*this);
    plat::SetHourglass(false);
    if (!saved)
        return;
    ShowResultScreen();
    UnloadWithoutQuestion(this);
}

FrmPrint* FrmFData::FillReportPage()
{
    ReportFillSource source;
    for (int i = 0; i < 7; ++i)
        source.Customer[i] = TxtCtmr[i]->text();
    for (int j = 0; j < 8; ++j)
        source.Person[j] = TxtCslr[j]->text();
    source.Day = DTPkr->Value();
    // The first touch loads the page, whose load restores the other rows and the comment.
    FrmPrint* page = plat::Load<FrmPrint>();
    page->Fill(FillReportTexts(source, Job()));
    return page;
}

void FrmFData::ShowResultScreen()
{
    if (plat::Form* result = LoadScreen(QString(ScreenName::FrmResult))) {
        ApplyWindowState(result);
        result->Show();
    }
}

void FrmFData::CmdCancel_Click()
{
    ShowResultScreen();
    UnloadWithoutQuestion(this);
}

void FrmFData::OnUnload(bool& cancel)
{
    (void)cancel;
    // Closed by the user: back to the result, without the exit question.
    if (!Job().UnloadByCode)
        ShowResultScreen();
}

void FrmFData::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        if (CmdOk->isEnabled())
            CmdOk->click();
        return;
    }
    WizardForm::keyPressEvent(event);
}
