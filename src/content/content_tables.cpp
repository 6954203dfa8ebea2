#include "content/content_tables.h"

namespace gm {

namespace {
const std::string kEmpty;
}

ContentTables::ContentTables() = default;

int ContentTables::era_size(int era) {
    switch (era) {
        case 1:
            return 12;
        case 2:
            return 12;
        case 3:
            return 17;
        default:
            return 0;
    }
}

int ContentTables::era_of(int president) {
    if (president >= 1 && president <= 12) return 1;
    if (president >= 13 && president <= 24) return 2;
    if (president >= 25 && president <= 41) return 3;
    return 0;
}

const PresidentRecord* ContentTables::record(int president) const {
    if (president < 0 || president >= static_cast<int>(records.size())) return nullptr;
    return &records[static_cast<std::size_t>(president)];
}

const ClueLine* ContentTables::line(int clue, int president) const {
    const PresidentRecord* r = record(president);
    if (!r || clue < 1 || clue > static_cast<int>(r->lines.size())) return nullptr;
    return &r->lines[static_cast<std::size_t>(clue - 1)];
}

const std::string& ContentTables::president_name(int president) const {
    const PresidentRecord* r = record(president);
    return r ? r->name : kEmpty;
}

int ContentTables::clue_count(int president) const {
    const PresidentRecord* r = record(president);
    return r ? r->clue_count : 0;
}

const std::string& ContentTables::clue_text(int clue, int president) const {
    const ClueLine* l = line(clue, president);
    return l ? l->text : kEmpty;
}

int ContentTables::clue_code_1(int clue, int president) const {
    const ClueLine* l = line(clue, president);
    return l ? l->code_1 : 0;
}

int ContentTables::clue_code_2(int clue, int president) const {
    const ClueLine* l = line(clue, president);
    return l ? l->code_2 : 0;
}

const std::string& ContentTables::zany_question(int pair, int president) const {
    const PresidentRecord* r = record(president);
    return r && (pair == 1 || pair == 2) ? r->zany_question[static_cast<std::size_t>(pair)]
                                         : kEmpty;
}

const std::string& ContentTables::zany_answer(int pair, int president) const {
    const PresidentRecord* r = record(president);
    return r && (pair == 1 || pair == 2) ? r->zany_answer[static_cast<std::size_t>(pair)] : kEmpty;
}

const ContentTables& tables_or_empty(const ContentTables* tables) {
    static const ContentTables empty;
    return tables ? *tables : empty;
}

}  // namespace gm
