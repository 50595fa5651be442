#include "network/wire/packet_codec.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <limits>

#include "network/wire/custom_type_registry.h"
#include "network/wire/dictionary.h"
#include "network/wire/wire_error.h"

namespace wire {
namespace {

class Writer {
 public:
  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  template <class T>
  void Big(T value) {
    auto bits =
        std::bit_cast<std::make_unsigned_t<std::conditional_t<std::is_same_v<T, float>, std::int32_t, T>>>(
            value);
    for (int shift = (sizeof(T) - 1) * 8; shift >= 0; shift -= 8)
      bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
  }
  void Length(std::size_t count) {
    if (count > std::numeric_limits<std::int32_t>::max()) throw WireError("a length over 2^31-1");
    Big(static_cast<std::uint32_t>(count));
  }
  void Raw(ByteView data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
  void Text(const std::string& text) {
    Length(text.size());
    Raw({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  }
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

class Reader {
 public:
  explicit Reader(ByteView bytes) : bytes_(bytes) {}

  std::uint8_t Byte(const char* what) {
    Need(1, what);
    return bytes_[position_++];
  }
  template <class T>
  T Big(const char* what) {
    using Bits = std::make_unsigned_t<std::conditional_t<std::is_same_v<T, float>, std::int32_t, T>>;
    Need(sizeof(T), what);
    Bits bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) bits = static_cast<Bits>(bits << 8 | bytes_[position_++]);
    return std::bit_cast<T>(bits);
  }
  // A length or count whose elements, each at least `smallest` bytes, fit in the bytes left.
  std::size_t Count(std::size_t smallest, const char* what) {
    std::uint32_t count = Big<std::uint32_t>(what);
    if (count > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
      throw EndOfDataError(fmt::format("{}: a negative count", what));
    }
    if (smallest > 0 && count > remaining() / smallest) {
      throw EndOfDataError(fmt::format("{}: {} elements do not fit in {} bytes", what, count, remaining()));
    }
    return count;
  }
  ByteView Take(std::size_t count, const char* what) {
    Need(count, what);
    ByteView taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
  }
  std::string Text(const char* what) {
    std::size_t length = Count(1, what);
    ByteView taken = Take(length, what);
    return {reinterpret_cast<const char*>(taken.data()), taken.size()};
  }
  std::size_t remaining() const { return bytes_.size() - position_; }
  void End(const char* what) const {
    if (remaining() != 0) throw WireError(fmt::format("{}: {} bytes after the end", what, remaining()));
  }

 private:
  void Need(std::size_t count, const char* what) const {
    if (remaining() < count)
      throw EndOfDataError(fmt::format("{} needs {} bytes, {} left", what, count, remaining()));
  }

  ByteView bytes_;
  std::size_t position_ = 0;
};

void WriteTable(Writer& out, const Table& table, int depth);

void CheckDepth(int depth) {
  if (depth > PacketCodec::kMaximumDepth) {
    throw WireError(fmt::format("values nested deeper than {}", PacketCodec::kMaximumDepth));
  }
}

void WriteValue(Writer& out, const Value& value, int depth) {
  struct Visitor {
    Writer& out;
    int depth;
    void operator()(Value::Null) const { out.Byte(PacketCodec::kNull); }
    void operator()(std::uint8_t v) const {
      out.Byte(PacketCodec::kByte);
      out.Byte(v);
    }
    void operator()(bool v) const {
      out.Byte(PacketCodec::kBool);
      out.Byte(v ? 1 : 0);
    }
    void operator()(std::int16_t v) const {
      out.Byte(PacketCodec::kInt16);
      out.Big(v);
    }
    void operator()(std::int32_t v) const {
      out.Byte(PacketCodec::kInt32);
      out.Big(v);
    }
    void operator()(std::int64_t v) const {
      out.Byte(PacketCodec::kInt64);
      out.Big(v);
    }
    void operator()(float v) const {
      out.Byte(PacketCodec::kFloat32);
      out.Big(v);
    }
    void operator()(const std::string& v) const {
      out.Byte(PacketCodec::kText);
      out.Text(v);
    }
    void operator()(const std::vector<std::int16_t>& v) const {
      out.Byte(PacketCodec::kInt16Array);
      out.Length(v.size());
      for (auto element : v) out.Big(element);
    }
    void operator()(const std::vector<std::int32_t>& v) const {
      out.Byte(PacketCodec::kInt32Array);
      out.Length(v.size());
      for (auto element : v) out.Big(element);
    }
    void operator()(const std::vector<std::string>& v) const {
      out.Byte(PacketCodec::kTextArray);
      out.Length(v.size());
      for (const auto& element : v) out.Text(element);
    }
    void operator()(const Custom& v) const {
      out.Byte(PacketCodec::kCustom);
      out.Byte(v.code);
      out.Length(v.body.size());
      out.Raw(v.body);
    }
    void operator()(const CustomArray& v) const {
      out.Byte(PacketCodec::kCustomArray);
      out.Byte(v.code);
      out.Length(v.bodies.size());
      for (const auto& body : v.bodies) {
        out.Length(body.size());
        out.Raw(body);
      }
    }
    void operator()(const Value::NestedTable& v) const {
      if (!v) return out.Byte(PacketCodec::kNull);
      CheckDepth(depth + 1);
      out.Byte(PacketCodec::kTable);
      WriteTable(out, *v, depth + 1);
    }
    void operator()(const Value::NestedDictionary& v) const {
      if (!v) return out.Byte(PacketCodec::kNull);
      CheckDepth(depth + 1);
      out.Byte(PacketCodec::kDictionary);
      out.Length(v->size());
      for (const auto& [key, element] : *v) {
        WriteValue(out, key, depth + 1);
        WriteValue(out, element, depth + 1);
      }
    }
    void operator()(const Value::NestedList& v) const {
      if (!v) return out.Byte(PacketCodec::kNull);
      CheckDepth(depth + 1);
      out.Byte(PacketCodec::kList);
      out.Length(v->size());
      for (const auto& element : *v) WriteValue(out, element, depth + 1);
    }
  };
  std::visit(Visitor{out, depth}, value.storage());
}

void WriteTable(Writer& out, const Table& table, int depth) {
  if (table.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
    throw WireError(fmt::format("a table of {} entries (at most 32767)", table.size()));
  }
  out.Big(static_cast<std::int16_t>(table.size()));
  for (const auto& [key, value] : table) {
    out.Byte(key);
    WriteValue(out, value, depth);
  }
}

class Decoder {
 public:
  Decoder(ByteView bytes, const CustomTypeRegistry& registry) : in_(bytes), registry_(registry) {
    if (bytes.size() > PacketCodec::kMaximumBytes) {
      throw WireError(
          fmt::format("a packet of {} bytes (at most {})", bytes.size(), PacketCodec::kMaximumBytes));
    }
  }

  Reader& in() { return in_; }

  Table ReadTable(int depth) {
    CheckDepth(depth);
    auto count = in_.Big<std::int16_t>("a table's count");
    if (count < 0) throw WireError(fmt::format("a table's count is negative ({})", count));
    // A key and a tag at least for each entry.
    if (static_cast<std::size_t>(count) > in_.remaining() / 2) {
      throw EndOfDataError(
          fmt::format("a table of {} entries does not fit in {} bytes", count, in_.remaining()));
    }
    Table table;
    for (int i = 0; i < count; ++i) {
      std::uint8_t key = in_.Byte("a table's key");
      if (table.Contains(key)) throw WireError(fmt::format("key {} twice in a table", key));
      table.Set(key, ReadValue(depth));
    }
    return table;
  }

  Value ReadValue(int depth) {
    std::uint8_t tag = in_.Byte("a value's type");
    switch (tag) {
      case PacketCodec::kNull: return {};
      case PacketCodec::kByte: return in_.Byte("a byte");
      case PacketCodec::kBool: {
        std::uint8_t flag = in_.Byte("a bool");
        if (flag > 1) throw WireError(fmt::format("a bool of {}", flag));
        return flag == 1;
      }
      case PacketCodec::kInt16: return in_.Big<std::int16_t>("an int16");
      case PacketCodec::kInt32: return in_.Big<std::int32_t>("an int32");
      case PacketCodec::kInt64: return in_.Big<std::int64_t>("an int64");
      case PacketCodec::kFloat32: return in_.Big<float>("a float32");
      case PacketCodec::kText: return in_.Text("a text");
      case PacketCodec::kInt16Array: {
        std::vector<std::int16_t> values(in_.Count(2, "an int16 array"));
        for (auto& element : values) element = in_.Big<std::int16_t>("an int16 element");
        return values;
      }
      case PacketCodec::kInt32Array: {
        std::vector<std::int32_t> values(in_.Count(4, "an int32 array"));
        for (auto& element : values) element = in_.Big<std::int32_t>("an int32 element");
        return values;
      }
      case PacketCodec::kTextArray: {
        std::vector<std::string> values(in_.Count(4, "a text array"));
        for (auto& element : values) element = in_.Text("a text element");
        return values;
      }
      case PacketCodec::kCustom: {
        Custom custom;
        custom.code = in_.Byte("a custom value's code");
        const auto* entry = Known(custom.code);
        ByteView body = in_.Take(in_.Count(1, "a custom value"), "a custom value");
        custom.body.assign(body.begin(), body.end());
        entry->reencode(custom.body);  // throws when the body does not decode
        return custom;
      }
      case PacketCodec::kCustomArray: {
        CustomArray array;
        array.code = in_.Byte("a custom array's code");
        const auto* entry = Known(array.code);
        array.bodies.resize(in_.Count(4, "a custom array"));
        for (auto& body : array.bodies) {
          ByteView taken = in_.Take(in_.Count(1, "a custom element"), "a custom element");
          body.assign(taken.begin(), taken.end());
          entry->reencode(body);
        }
        return array;
      }
      case PacketCodec::kTable: return std::make_shared<const Table>(ReadTable(depth + 1));
      case PacketCodec::kDictionary: {
        CheckDepth(depth + 1);
        auto dictionary = std::make_shared<Dictionary>();
        std::size_t count = in_.Count(2, "a dictionary");
        for (std::size_t i = 0; i < count; ++i) {
          Value key = ReadValue(depth + 1);
          if (!Dictionary::IsKey(key)) throw WireError("a dictionary key of type " + key.TypeName());
          if (dictionary->Find(key)) throw WireError("a dictionary key twice");
          dictionary->Set(std::move(key), ReadValue(depth + 1));
        }
        return Value::NestedDictionary(std::move(dictionary));
      }
      case PacketCodec::kList: {
        CheckDepth(depth + 1);
        auto list = std::make_shared<std::vector<Value>>(in_.Count(1, "a list"));
        for (auto& element : *list) element = ReadValue(depth + 1);
        return Value::NestedList(std::move(list));
      }
      default: throw WireError(fmt::format("unknown value type {}", tag));
    }
  }

 private:
  const CustomTypeRegistry::Entry* Known(std::uint8_t code) const {
    const auto* entry = registry_.Find(code);
    if (!entry) throw WireError(fmt::format("custom type {} is not registered", code));
    return entry;
  }

  Reader in_;
  const CustomTypeRegistry& registry_;
};

}  // namespace

PacketCodec::PacketCodec() : registry_(&CustomTypeRegistry::Shared()) {}

Bytes PacketCodec::Encode(const OperationRequest& request) const {
  Writer out;
  out.Byte(request.code);
  WriteTable(out, request.parameters, 1);
  return out.Take();
}

Bytes PacketCodec::Encode(const OperationResponse& response) const {
  Writer out;
  out.Byte(response.code);
  out.Big(response.return_code);
  WriteValue(out, response.debug_message ? Value(*response.debug_message) : Value(), 1);
  WriteTable(out, response.parameters, 1);
  return out.Take();
}

Bytes PacketCodec::Encode(const EventData& event) const {
  Writer out;
  out.Byte(event.code);
  WriteTable(out, event.parameters, 1);
  return out.Take();
}

OperationRequest PacketCodec::DecodeRequest(ByteView bytes) const {
  Decoder decoder(bytes, *registry_);
  OperationRequest request;
  request.code = decoder.in().Byte("a request's code");
  request.parameters = decoder.ReadTable(1);
  decoder.in().End("a request");
  return request;
}

OperationResponse PacketCodec::DecodeResponse(ByteView bytes) const {
  Decoder decoder(bytes, *registry_);
  OperationResponse response;
  response.code = decoder.in().Byte("a response's code");
  response.return_code = decoder.in().Big<std::int16_t>("a response's return code");
  Value message = decoder.ReadValue(1);
  if (const auto* text = message.As<std::string>()) {
    response.debug_message = *text;
  } else if (!message.IsNull()) {
    throw WrongTypeError("a response's debug message is " + message.TypeName() + ", not a text");
  }
  response.parameters = decoder.ReadTable(1);
  decoder.in().End("a response");
  return response;
}

EventData PacketCodec::DecodeEvent(ByteView bytes) const {
  Decoder decoder(bytes, *registry_);
  EventData event;
  event.code = decoder.in().Byte("an event's code");
  event.parameters = decoder.ReadTable(1);
  decoder.in().End("an event");
  return event;
}

Bytes PacketCodec::EncodeValue(const Value& value) const {
  Writer out;
  WriteValue(out, value, 1);
  return out.Take();
}

Value PacketCodec::DecodeValue(ByteView bytes) const {
  Decoder decoder(bytes, *registry_);
  Value value = decoder.ReadValue(1);
  decoder.in().End("a value");
  return value;
}

}  // namespace wire
