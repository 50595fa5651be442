#pragma once
// A feature that is switched off, or not there yet, answers with the
// one-button dialog "Coming Soon !".
namespace lobby {

void ShowComingSoon();

}  // namespace lobby
