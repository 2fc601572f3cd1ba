/*
 * Prepares an album wizard in stages that depend on order. DressAlbumWizard fills in a missing URL
 * opener, which LinkWizardPages then hands to each page's preview, so it has to run first on the
 * same links. Linking and settling both walk the pages present at that moment, so the pages have
 * to be added before either.
 */
#include "gui/wizards/WizardLinks.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QIcon>
#include <QUrl>
#include <QWizard>

#include "gui/TabOrder.h"
#include "gui/wizards/CTBrowsePreview.h"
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

void LinkWizardPages(QWizard& wizard, const WizardLinks& links) {
  for (int id : wizard.pageIds()) {
    CTBrowsePreview& preview = qobject_cast<WizardPage*>(wizard.page(id))->Preview();
    preview.SetUrlOpener(links.openUrl);
    preview.FollowLoads(links.view);
  }
  QObject::connect(&wizard, &QWizard::currentIdChanged, &wizard, [&wizard](int id) {
    // The id is -1 when no page is current; page() then gives null and the cast passes it on.
    if (auto* page = qobject_cast<WizardPage*>(wizard.page(id))) page->Activated();
  });
  QAbstractButton* back = wizard.button(QWizard::BackButton);
  // QWizard's own connection would go back without asking the page, so it is replaced by the
  // handler below.
  QObject::disconnect(back, SIGNAL(clicked()), &wizard, SLOT(back()));
  QObject::connect(back, &QAbstractButton::clicked, &wizard, [&wizard] {
    auto* page = qobject_cast<WizardPage*>(wizard.currentPage());
    if (!page || page->PullForLeaving()) wizard.back();
  });
}

void SettleWizardPages(QWizard& wizard) {
  QSize largest;
  for (int id : wizard.pageIds()) {
    QWizardPage* page = wizard.page(id);
    ReadingTabOrder(*page);
    page->ensurePolished();
    largest = largest.expandedTo(page->sizeHint());
  }
  for (int id : wizard.pageIds()) wizard.page(id)->setMinimumSize(largest);
}

}  // namespace velmor
