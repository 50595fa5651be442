#pragma once
// What every sign-in's answer refreshes in the user's settings: the chosen
// hero, skin and weapon, the level and experience range, the balances, the
// power, the pet, the membership's end and the token. A first sign-in also
// keeps the identity around it; a sign-in that only resumes keeps this.
namespace GameProtocol::ATH {
struct ATH0_Response;
}

namespace framework {

void StoreLoginAnswer(const GameProtocol::ATH::ATH0_Response& answer);

}  // namespace framework
