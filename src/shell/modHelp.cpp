/*
 * Each entry passes one address to the platform browser call. Six of them look up a page key
 * through PageAddress, and OpenWebAddress uses whatever strReferUrl returns.
 */
#include "shell/modHelp.h"

#include "platform/browser.h"
#include "shell/modTellAFriend.h"
#include "shell/weblinks_urls.h"

void OpenHomePage() { platform::OpenInBrowser(PageAddress(page_keys::kHome)); }
void OpenDonatePage() { platform::OpenInBrowser(PageAddress(page_keys::kDonate)); }
void OpenHelpWebPage() { platform::OpenInBrowser(PageAddress(page_keys::kHelp)); }
void OpenDownloadWebPage() { platform::OpenInBrowser(PageAddress(page_keys::kDownload)); }
void OpenFullyBrandedPage() { platform::OpenInBrowser(PageAddress(page_keys::kFullyBranded)); }
void OpenSoftwaresPage() { platform::OpenInBrowser(PageAddress(page_keys::kSoftwares)); }
void OpenWebAddress() { platform::OpenInBrowser(strReferUrl()); }
