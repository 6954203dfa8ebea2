#include "ui/text.h"

#include "content/rtf_reader.h"

namespace gm {

QString from_8bit(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (unsigned char c : text) utf8 += rtf::cp1252_to_utf8(c);
    return QString::fromStdString(utf8);
}

}  // namespace gm
