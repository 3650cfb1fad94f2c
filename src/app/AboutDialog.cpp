/*
 * Builds the About box in code and runs it. The constructor makes an icon label and three text
 * labels, sets the texts in a column beside the icon with an OK button beneath, and locks the
 * dialog to the size its layout asks for. ShowAboutBox keeps the dialog on the stack and blocks in
 * exec until it is closed.
 */
#include "app/AboutDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/Version.h"

namespace tonalis {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Tonalis Music Drills"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("aboutIcon"));
    // The fixed size holds the text column in place even when there is no window icon and the
    // label stays empty.
    icon_->setFixedSize(48, 48);
    icon_->setAlignment(Qt::AlignCenter);
    const QIcon appIcon = QApplication::windowIcon();
    if (!appIcon.isNull()) icon_->setPixmap(appIcon.pixmap(48, 48));

    auto* name = new QLabel(QStringLiteral("Tonalis Music Drills"), this);
    name->setObjectName(QStringLiteral("aboutName"));
    QFont big = name->font();
    // Scaled from the label's own font: a 10 point default gives a 15 point name.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    name->setFont(big);

    auto* version = new QLabel(tr("Version %1").arg(QString::fromLatin1(ProgramVersion())), this);
    version->setObjectName(QStringLiteral("aboutVersion"));

    auto* description = new QLabel(tr("Tonalis Music Drills teaches music reading through short, timed drills. "
                                      "The student names notes on the treble, bass, alto and tenor staves and on "
                                      "the grand staff, finds notes on the piano keyboard, the guitar and the bass "
                                      "guitar, and names key signatures. Every run is counted, timed and scored; "
                                      "in test mode the best results go to the top-ten tables and to the "
                                      "student's own score file."),
                                   this);
    description->setObjectName(QStringLiteral("aboutDescription"));
    description->setWordWrap(true);
    // Plain text: nothing in the box is a link.
    for (QLabel* l : {name, version, description}) l->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    texts->addSpacing(8);
    texts->addWidget(description);
    auto* top = new QHBoxLayout;
    top->addWidget(icon_, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts, 1);
    // Built on the dialog, this becomes its layout; the parentless layouts above pass to it
    // through addLayout.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);

    // A word-wrapped label can take many widths. As the dialog is fixed to its layout's size hint,
    // this floor keeps the paragraph from wrapping into a narrower, taller column.
    description->setMinimumWidth(340);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ShowAboutBox(QWidget* parent) {
    AboutDialog box(parent);
    box.exec();
}

}  // namespace tonalis
