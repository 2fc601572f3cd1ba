#include "gui/wizards/WizardLinks.h"

#include <QDesktopServices>
#include <QIcon>
#include <QUrl>
#include <QWizard>

namespace velmor {

void DressAlbumWizard(QWizard& wizard, const QString& caption, const QString& iconName, WizardLinks& links) {
  wizard.setWindowTitle(caption);
  wizard.setWizardStyle(QWizard::ModernStyle);
  wizard.setPixmap(QWizard::LogoPixmap, QIcon(QStringLiteral(":/icons/%1.svg").arg(iconName)).pixmap(49, 49));
  if (!links.openUrl) links.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

}  // namespace velmor
