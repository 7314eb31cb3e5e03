#pragma once
// Links to the maker's web pages. Each opens its page in the browser and ignores the outcome.

void OpenHomePage();
void OpenDonatePage();
void OpenHelpWebPage();
void OpenDownloadWebPage();
void OpenFullyBrandedPage();
void OpenSoftwaresPage();
// Opens the refer-a-friend address last built by TellAFriend.
void OpenWebAddress();
