/*
 * Hands the three balances to MoneyHelper in the order coin, ruby, gem.
 */
#include "framework/core/balance_update.h"

#include "framework/core/money_helper.h"

namespace framework {

void BalanceUpdate::Apply() const { MoneyHelper::UpdateMoney(coin, ruby, gem); }

}  // namespace framework
