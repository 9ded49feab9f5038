// The About box: the product's name and version and the maker's web page.
#pragma once

#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class FrmVer : public plat::Form {
    Q_OBJECT
public:
    FrmVer();

    QLabel* lblVersion;
    QLabel* lblTitle;
    QLabel* lblDescription;
    QLineEdit* Text1;
    QPushButton* cmdOK;

    void Text1_Click();
    void cmdOK_Click();

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// "Version " and the version, the minor version and the revision written together.
QString VersionText(int major, int minor, int revision);
// The maker's web page: the setting "WebSite" of section "About", else the default address.
QString MakerWebAddress();
// Whether the address may be opened: only web addresses (http and https).
bool IsWebAddress(const QString& address);
