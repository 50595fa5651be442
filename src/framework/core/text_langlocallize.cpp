/*
 * Maps a key to text compiled into the program, so a notice needs no file; the returned views
 * point at literals and stay valid for the whole run.
 */
#include "framework/core/text_langlocallize.h"

namespace framework {

std::string_view TextLanglocallize::GetText(KEY_LANG key) {
  switch (key) {
    case KEY_LANG::NOT_CONNECTED: return "Không thể kết nối đến Server, Quý khách xin vui lòng thử lại!";
    case KEY_LANG::LOAD_DATA_ERROR: return "Tải dữ liệu thất bại, Quý khách xin vui lòng thử lại sau!";
    case KEY_LANG::NO_DATA: return "Không có dữ liệu!";
    default: return {};
  }
}

}  // namespace framework
