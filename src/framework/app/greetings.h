#pragma once

namespace zepir {

// What a user may be told or asked at the start of a practice. Each decides for itself whether it is due.

void showWelcomePicture();
void greetNewVersion();
void lookForNewVersion();
void offerLastSession();
void showPrivacyWelcome();

} // namespace zepir
