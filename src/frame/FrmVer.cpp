#include "frame/FrmVer.h"

#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>

#include "platform/Settings.h"
#include "platform/Twips.h"
#include "frame/ScreenNames.h"

#ifndef DRAVIX_VERSION_MAJOR
#define DRAVIX_VERSION_MAJOR 0
#endif
#ifndef DRAVIX_VERSION_MINOR
#define DRAVIX_VERSION_MINOR 1
#endif
#ifndef DRAVIX_VERSION_PATCH
#define DRAVIX_VERSION_PATCH 0
#endif

namespace {

const QString AppTitle = QStringLiteral("Dravix");
const QString DefaultWebAddress = QStringLiteral("https://www.korvane.example/dravix/");

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plat::Place(label, left, top, width, height);
    return label;
}

} // namespace

QString VersionText(int major, int minor, int revision)
{
    return QStringLiteral("Version %1.%2%3").arg(major).arg(minor).arg(revision);
}

QString MakerWebAddress()
{
    const QString stored = plat::GetSetting(QStringLiteral("tarnix"), QStringLiteral("About"), QStringLiteral("WebSite"));
    return stored.trimmed().isEmpty() ? DefaultWebAddress : stored.trimmed();
}

bool IsWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

FrmVer::FrmVer()
{
    setObjectName(QString(ScreenName::FrmVer));
    // A fixed dialog without a control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    menuBar()->hide();
    QWidget* c = Client();

    lblTitle = MakeLabel(c, QString(), 360, 240, 5400, 480);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = MakeLabel(c, QString(), 360, 780, 5400, 285);
    MakeLabel(c, QStringLiteral("Korvane Dravix software"), 360, 1080, 5400, 285);
    lblDescription = MakeLabel(c, QStringLiteral("Explanation of application"), 360, 1440, 5400, 285);
    MakeLabel(c, QStringLiteral("Please see the homepage of Korvane about information on version up. "), 360, 1860, 5400,
              480);
    MakeLabel(c, QStringLiteral("Web site:"), 360, 2400, 900, 285);

    Text1 = new QLineEdit(c);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFrame(false);
    Text1->setCursor(Qt::PointingHandCursor);
    QFont linkFont = Text1->font();
    linkFont.setUnderline(true);
    Text1->setFont(linkFont);
    QPalette linkPalette = Text1->palette();
    linkPalette.setColor(QPalette::Text, QColor(0, 0, 255));
    linkPalette.setColor(QPalette::Base, linkPalette.color(QPalette::Window));
    Text1->setPalette(linkPalette);
    Text1->installEventFilter(this);
    plat::Place(Text1, 1260, 2385, 4500, 300);

    cmdOK = new QPushButton(QStringLiteral("OK"), c);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    plat::Place(cmdOK, 4560, 2940, 1215, 405);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    plat::Place(c, 0, 0, 6135, 3645);
    setFixedSize(c->size());
}

void FrmVer::OnLoad()
{
    setWindowTitle(QStringLiteral("About ") + AppTitle);
    lblVersion->setText(VersionText(DRAVIX_VERSION_MAJOR, DRAVIX_VERSION_MINOR, DRAVIX_VERSION_PATCH));
    lblTitle->setText(AppTitle);
    Text1->setText(MakerWebAddress());
    cmdOK->setFocus();
}

void FrmVer::Text1_Click()
{
    // Only a web address is handed to the desktop; a failure to open it is ignored.
    const QString address = Text1->text().trimmed();
    if (IsWebAddress(address))
        QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

void FrmVer::cmdOK_Click()
{
    plat::Unload(this);
}

bool FrmVer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Text1_Click();
    }
    return plat::Form::eventFilter(watched, event);
}

void FrmVer::keyPressEvent(QKeyEvent* event)
{
    // OK is the default and the cancel button.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdOK_Click();
        return;
    }
    plat::Form::keyPressEvent(event);
}
