/*
 * Stands between the network peer and its client listener and passes on answers and events, some
 * of them spoiled at a given rate. Both kinds of message go through Pass, which draws whether to
 * lie, has TableLiar rewrite the parameters, sends a message twice or holds one back, and through
 * Deliver, which hands it to the client. One slot keeps the held message until a later message, a
 * status change or EndOfService empties it. Once retired_ is set, nothing more reaches the client.
 */
#include "lying_listener.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/services/log.h"
#include "network/wire/dictionary.h"
#include "network/wire/table.h"

namespace drive {
namespace {

// Deepest nesting a lie reaches into (a message's record inside its table).
constexpr int kDepth = 4;
constexpr std::size_t kHugeText = 100'000;
// Counts elements, not bytes: 50'000 int32 values take 200'000 bytes. Arrays with heavier elements
// get a tenth of it, 5'000.
constexpr std::size_t kHugeArray = 50'000;
// The key of a message's run code ("ATH0") in its parameters.
constexpr std::uint8_t kRunCodeKey = 5;
// Wall-clock seconds of taking in one message that earn a line in the log.
constexpr double kSlowSeconds = 0.5;

template <class T>
T Largest() {
  return std::numeric_limits<T>::max();
}

// Keeps the value's type where it has a branch below and pushes size or magnitude up; a type
// without a branch comes back as the largest int32, so its type changes too.
wire::Value Huge(const wire::Value& value, std::mt19937& random) {
  using wire::Value;
  return std::visit(
      [&random](const auto& held) -> Value {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t> ||
                      std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
          return Value(Largest<T>());
        } else if constexpr (std::is_same_v<T, float>) {
          // NaN compares false with everything, so a range check such as x > limit lets it
          // through; infinity and the two large finite values test other paths.
          static constexpr std::array kFloats{std::numeric_limits<float>::max(),
                                              std::numeric_limits<float>::infinity(),
                                              std::numeric_limits<float>::quiet_NaN(), 1e30F};
          return Value(kFloats[random() % kFloats.size()]);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return Value(std::string(kHugeText, 'W'));
        } else if constexpr (std::is_same_v<T, std::vector<std::int16_t>>) {
          return Value(std::vector<std::int16_t>(kHugeArray, Largest<std::int16_t>()));
        } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
          return Value(std::vector<std::int32_t>(kHugeArray, Largest<std::int32_t>()));
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
          return Value(std::vector<std::string>(kHugeArray / 10, std::string(64, 'W')));
        } else if constexpr (std::is_same_v<T, wire::Custom>) {
          wire::Custom grown = held;
          // The original bytes stay in front, so a decoder still reads its known fields before it
          // meets the 100'000 extra ones.
          grown.body.resize(held.body.size() + kHugeText, 0xFF);
          return Value(std::move(grown));
        } else if constexpr (std::is_same_v<T, wire::CustomArray>) {
          wire::CustomArray grown{held.code, {}};
          grown.bodies.assign(kHugeArray / 10, held.bodies.empty() ? wire::Bytes{} : held.bodies.front());
          return Value(std::move(grown));
        } else if constexpr (std::is_same_v<T, Value::NestedList>) {
          // The list is held by pointer, so null is tested before empty; both give 5'000 zeros
          // instead of copies of the first element.
          std::vector<Value> grown(kHugeArray / 10, held && !held->empty() ? held->front() : Value(0));
          return Value(std::make_shared<const std::vector<Value>>(std::move(grown)));
        } else {
          return Value(Largest<std::int32_t>());
        }
      },
      value.storage());
}

wire::Value Negative(const wire::Value& value) {
  using wire::Value;
  return std::visit(
      [](const auto& held) -> Value {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> ||
                      std::is_same_v<T, std::int64_t>) {
          // Zero becomes -1 and anything else the type's minimum: an int16 of 7 turns into -32768,
          // which has no positive counterpart in its type.
          return Value(held == 0 ? T{-1} : std::numeric_limits<T>::min());
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
          // A byte has no negative values, so its lowest one stands in.
          return Value(std::uint8_t{0});
        } else if constexpr (std::is_same_v<T, float>) {
          // Scales with the value: 2.5 becomes -2'500'000.
          return Value(held == 0 ? -1.0F : -std::abs(held) * 1e6F);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return Value(std::string("-1"));
        } else if constexpr (std::is_same_v<T, std::vector<std::int16_t>>) {
          // The length is kept, but an empty array gets one element so that there is a -1 to read.
          return Value(std::vector<std::int16_t>(held.empty() ? 1 : held.size(), std::int16_t{-1}));
        } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
          return Value(std::vector<std::int32_t>(held.empty() ? 1 : held.size(), std::int32_t{-1}));
        } else {
          return Value(std::int32_t{-1});
        }
      },
      value.storage());
}

// A value of another type than `value`'s.
wire::Value Mistyped(const wire::Value& value, std::mt19937& random) {
  using wire::Value;
  const std::array<Value, 11> others{Value(),
                                     Value(std::uint8_t{7}),
                                     Value(true),
                                     Value(std::int16_t{3}),
                                     Value(std::int32_t{42}),
                                     Value(std::int64_t{42}),
                                     Value(2.5F),
                                     Value("forty-two"),
                                     Value(std::vector<std::int32_t>{1, 2, 3}),
                                     Value(std::make_shared<const wire::Table>()),
                                     Value(wire::Custom{0, {1, 2, 3}})};
  // Draws again until the stored alternative differs. The list holds several alternatives, so one
  // that differs exists. An int16 may replace an int32: both are numbers, yet their types differ.
  for (;;) {
    const Value& other = others[random() % others.size()];
    if (other.storage().index() != value.storage().index()) return other;
  }
}

}  // namespace

// One tally for the whole process, made at the first call and returned by reference, so callers
// add to it directly. The map has no lock of its own.
std::map<std::string, std::int64_t>& LiesTold() {
  static std::map<std::string, std::int64_t> told;
  return told;
}

std::pair<wire::Table, std::string> TableLiar::Lie(const wire::Table& table) {
  std::string kind;
  wire::Table lied = LieIn(table, kind, 0);
  return {std::move(lied), kind};
}

// Changes one entry of a copy and reports through `kind` what was done. An empty table has no
// entry to alter, so it gains one instead.
wire::Table TableLiar::LieIn(const wire::Table& table, std::string& kind, int depth) {
  wire::Table lied = table;
  if (table.empty()) {
    kind = "mistype";
    lied.Set(static_cast<std::uint8_t>(Below(8)), Mistyped(wire::Value(), random_));
    return lied;
  }
  // Refers into `table`, not `lied`, so it stays valid while the copy is changed.
  const auto& entry = *(table.begin() + Below(static_cast<int>(table.size())));
  if (Below(5) == 0) {
    kind = "drop";
    lied.Remove(entry.key);
  } else {
    lied.Set(entry.key, LieAbout(entry.value, kind, depth + 1));
  }
  return lied;
}

// Either goes into a container to lie about one thing inside it, or lies about the value as a
// whole. LieIn starts at depth 0 and calls this with 1, so containers are entered at depths 1, 2
// and 3; at 4 the value itself is replaced. Null and empty containers are not entered, since there
// is nothing in them to pick.
wire::Value TableLiar::LieAbout(const wire::Value& value, std::string& kind, int depth) {
  using wire::Value;
  if (depth < kDepth && Below(10) < 8) {
    if (const auto* nested = value.As<Value::NestedTable>(); nested && *nested && !(*nested)->empty())
      return Value(std::make_shared<const wire::Table>(LieIn(**nested, kind, depth)));
    if (const auto* nested = value.As<Value::NestedDictionary>(); nested && *nested && !(*nested)->empty()) {
      // The nested data is shared and const, so the lie goes into a copy and other holders of the
      // pointer keep the true one.
      wire::Dictionary lied = **nested;
      const auto& entry = *((*nested)->begin() + Below(static_cast<int>((*nested)->size())));
      if (Below(5) == 0) {
        kind = "drop";
        lied.Remove(entry.key);
      } else {
        lied.Set(entry.key, LieAbout(entry.value, kind, depth + 1));
      }
      return Value(std::make_shared<const wire::Dictionary>(std::move(lied)));
    }
    if (const auto* nested = value.As<Value::NestedList>(); nested && *nested && !(*nested)->empty()) {
      std::vector<Value> lied = **nested;
      const std::size_t at = static_cast<std::size_t>(Below(static_cast<int>(lied.size())));
      if (Below(5) == 0) {
        kind = "drop";
        lied.erase(lied.begin() + static_cast<std::ptrdiff_t>(at));
      } else {
        lied[at] = LieAbout(lied[at], kind, depth + 1);
      }
      return Value(std::make_shared<const std::vector<Value>>(std::move(lied)));
    }
  }
  switch (Below(3)) {
    case 0: kind = "mistype"; return Mistyped(value, random_);
    case 1: kind = "huge"; return Huge(value, random_);
    default: kind = "negative"; return Negative(value);
  }
}

// The client is not owned and must stay valid until this listener is retired. The seed fixes the
// random stream, so the same messages in the same order meet the same lies.
LyingListener::LyingListener(Network::PeerListener* client, double rate, std::uint32_t seed)
    : client_(client), rate_(rate), liar_(seed) {}

void LyingListener::DebugReturn(int level, std::string_view message) {
  if (!retired_) client_->DebugReturn(level, message);
}

void LyingListener::OnOperationResponse(const wire::OperationResponse& response) { Pass(response); }

void LyingListener::OnEvent(const wire::EventData& event) { Pass(event); }

void LyingListener::OnStatusChanged(int status_code) {
  // What was held back arrives before the link's news, as the transport
  // would have delivered it. The client may let the peer go in either call.
  if (retired_) return;
  // The client may drop the last reference to this listener during a call; `keep` holds it alive
  // so that retired_ can still be read afterwards. The listener must therefore be owned by a
  // shared_ptr.
  auto keep = shared_from_this();
  if (held_) {
    Message held = std::move(*held_);
    // The slot is emptied before delivery, so a call coming back in from the client cannot deliver
    // the message again.
    held_.reset();
    Deliver(held);
  }
  if (!retired_) client_->OnStatusChanged(status_code);
}

std::string LyingListener::NameOf(const Message& message) {
  return std::visit(
      [](const auto& each) {
        using T = std::decay_t<decltype(each)>;
        const auto* run_code = each.parameters.Find(kRunCodeKey);
        const auto* text = run_code ? run_code->template As<std::string>() : nullptr;
        constexpr std::size_t kLongest = 12;  // a run code that was lied about may be huge
        return fmt::format("{} {} {}", std::is_same_v<T, wire::OperationResponse> ? "answer" : "push",
                           each.code, text ? std::string_view(*text).substr(0, kLongest) : "");
      },
      message);
}

// Refers into the message itself: assigning to it changes the message, and it must not outlive it.
wire::Table& LyingListener::ParametersOf(Message& message) {
  return std::visit([](auto& each) -> wire::Table& { return each.parameters; }, message);
}

// Takes the message by value, as it may be altered or kept after the call.
void LyingListener::Pass(Message message) {
  if (retired_) return;
  auto keep = shared_from_this();
  // The draw is below 1, so a rate of 0 tells no lies and a rate of 1 lies about every message.
  const bool lie = std::uniform_real_distribution<>(0, 1)(liar_.Random()) < rate_;
  int copies = 1;
  bool hold = false;
  if (lie) {
    // Named before the lie, which may drop or replace the run code.
    const std::string name = NameOf(message);
    // 0 repeats, 1 holds back, and the rest rewrite the parameters. A 1 drawn while the slot is
    // taken rewrites too, as there is room for one held message.
    const int how = static_cast<int>(liar_.Random()() % 10);
    std::string kind;
    if (how == 0) {
      kind = "repeat";
      copies = 2;
    } else if (how == 1 && !held_) {
      kind = "reorder";
      hold = true;
    } else {
      auto [lied, lie_kind] = liar_.Lie(ParametersOf(message));
      ParametersOf(message) = std::move(lied);
      kind = std::move(lie_kind);
    }
    ++LiesTold()[kind];
    // The total lies in the same map as the kinds, so summing the whole map counts each lie twice.
    ++LiesTold()["total"];
    // A find names the message lied about last.
    engine::Log::Info("Liar", "{} about {}", kind, name);
  }
  if (hold) {
    held_ = std::move(message);
    held_through_service_ = false;
    return;
  }
  std::optional<Message> held = std::move(held_);
  // Moving from an optional leaves it engaged, so it has to be reset.
  held_.reset();
  // The newer message goes first, which makes the reordering: with A held and B arriving, the
  // client gets B, then A.
  for (int i = 0; i < copies; ++i) Deliver(message);
  if (held) Deliver(*held);
}

// Lets a held message go when nothing follows to overtake it. The first call after holding marks
// it, the second delivers it.
void LyingListener::EndOfService() {
  if (retired_ || !held_) return;
  if (!held_through_service_) {
    held_through_service_ = true;
    return;
  }
  auto keep = shared_from_this();
  Message held = std::move(*held_);
  held_.reset();
  Deliver(held);
}

// Checks retired_ on every call, because the client may retire the listener between two copies or
// before the held message follows.
void LyingListener::Deliver(const Message& message) {
  if (retired_) return;
  const auto started = std::chrono::steady_clock::now();
  std::visit(
      [this](const auto& each) {
        using T = std::decay_t<decltype(each)>;
        if constexpr (std::is_same_v<T, wire::OperationResponse>)
          client_->OnOperationResponse(each);
        else
          client_->OnEvent(each);
      },
      message);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (seconds > kSlowSeconds)
    engine::Log::Warning("Liar", "{} took {:.1f} s to take in", NameOf(message), seconds);
}

}  // namespace drive
