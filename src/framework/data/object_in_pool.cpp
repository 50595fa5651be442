/*
 * Turns the layout's template list into entries, one per word. Each word is cut at its last `*`,
 * and the path before it is bound to the template's node: "Templates/Bullet*20" gives that path
 * and 20 copies, "Templates/Bullet" alone gives 1.
 */
#include "framework/data/object_in_pool.h"

#include <sstream>

#include "engine/scene/binder.h"
#include "engine/services/text_convert.h"

namespace Vantor::Utilities::ObjectPool {

std::vector<ObjectInPool> ObjectInPool::Bind(engine::Binder& binder, std::string_view field) {
  std::string text;
  binder.Field(field, text);
  std::vector<ObjectInPool> entries;
  std::istringstream stream(text);
  for (std::string word; stream >> word;) {
    ObjectInPool entry;
    auto star = word.rfind('*');
    entry.Name = word.substr(0, star);
    entry.Number = 1;
    if (star != std::string::npos) {
      auto count = engine::TextConvert::ParseInt64(std::string_view(word).substr(star + 1));
      if (!count || *count < 0 || *count > INT32_MAX)
        binder.Fail(std::string(field) + ": '" + word + "' has no whole count");
      // The range check above keeps this narrowing exact.
      entry.Number = static_cast<int32_t>(*count);
    }
    binder.Bind(entry.Name, entry.Object);
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace Vantor::Utilities::ObjectPool
