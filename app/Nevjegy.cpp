/*
 * Builds the whole dialog in its constructor: a column of labels, then a button row whose copy
 * button reads the same stored path as the folder label shows. The widgets belong to the dialog
 * through Qt's parent links, so nothing here is deleted by hand.
 */
#include "app/Nevjegy.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <QtGlobal>

namespace vod::gui {

// The path goes through UTF-16, QString's own encoding, so accented folder names do not depend on
// the locale's narrow encoding.
Nevjegy::Nevjegy(const std::filesystem::path& programMappa, QWidget* szulo)
    : QDialog(szulo), mappa_(QString::fromStdU16String(programMappa.u16string())) {
    setWindowTitle(QStringLiteral("Névjegy"));
    auto* sorok = new QVBoxLayout(this);
    // VOD_VERZIO must be a string literal macro, since it is joined to the text at compile time.
    // The label's default text format detects the tags and shows the name in bold.
    auto* cim = new QLabel(QStringLiteral("<b>VOD térkép</b> " VOD_VERZIO), this);
    cim->setObjectName(QStringLiteral("cim"));
    sorok->addWidget(cim);
    auto* licenc = new QLabel(QStringLiteral("Licenc: GNU General Public License, 3. vagy későbbi változat "
                                             "(GPL-3.0-or-later)"),
                              this);
    licenc->setObjectName(QStringLiteral("licenc"));
    sorok->addWidget(licenc);
    // qVersion() gives the version of the Qt library loaded at run time, which may differ from the
    // one compiled against.
    auto* qt = new QLabel(QStringLiteral("Qt ") + QString::fromLatin1(qVersion()), this);
    qt->setObjectName(QStringLiteral("qt"));
    sorok->addWidget(qt);
    sorok->addWidget(new QLabel(QStringLiteral("Programmappa:"), this));
    auto* mappa = new QLabel(mappa_, this);
    mappa->setObjectName(QStringLiteral("mappa"));
    // A folder name may hold characters such as < or &; as plain text they are shown as they are,
    // not taken for markup.
    mappa->setTextFormat(Qt::PlainText);
    mappa->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sorok->addWidget(mappa);

    auto* gombok = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // With ActionRole the button neither accepts nor rejects the dialog, so it stays open after
    // the copy.
    QPushButton* masolas = gombok->addButton(QStringLiteral("Útvonal másolása"), QDialogButtonBox::ActionRole);
    masolas->setObjectName(QStringLiteral("masolas"));
    connect(masolas, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(mappa_); });
    // The Close button has the reject role, so its click arrives as rejected; without this
    // connection it would close nothing.
    connect(gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);
    sorok->addWidget(gombok);
}

} // namespace vod::gui
