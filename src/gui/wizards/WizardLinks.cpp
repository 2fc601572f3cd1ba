#include "gui/wizards/WizardLinks.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QIcon>
#include <QUrl>
#include <QWizard>

#include "gui/wizards/WizardPage.h"

namespace velmor {

void DressAlbumWizard(QWizard& wizard, const QString& caption, const QPixmap& logo, WizardLinks& links) {
  wizard.setWindowTitle(caption);
  wizard.setWizardStyle(QWizard::ModernStyle);
  wizard.setPixmap(QWizard::LogoPixmap, logo);
  if (!links.openUrl) links.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

QPixmap WizardLogo(const QString& iconName) {
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(iconName)).pixmap(49, 49);
}

void PullWhenGoingBack(QWizard& wizard) {
  QAbstractButton* back = wizard.button(QWizard::BackButton);
  QObject::disconnect(back, SIGNAL(clicked()), &wizard, SLOT(back()));
  QObject::connect(back, &QAbstractButton::clicked, &wizard, [&wizard] {
    auto* page = qobject_cast<WizardPage*>(wizard.currentPage());
    if (!page || page->PullForLeaving()) wizard.back();
  });
}

}  // namespace velmor
