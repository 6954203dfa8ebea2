#include "report_html.h"

#include <algorithm>
#include <cstdio>

namespace gm::report {

namespace {

const char* const kColumnTitles[kLevelColumns] = {"IQ Test", "Level 1", "Level 2", "Level 3",
                                                  "Level 4", "Level 5", "Level 6", "Level 7"};

const char* const kStyle = R"(
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; margin: 24px;
       color: #1b1b2f; background: #fdfdf8; }
h1 { color: #000080; margin-bottom: 4px; }
h2 { color: #000080; margin-top: 28px; }
p.meta, p.how { max-width: 70em; font-size: 0.92em; }
table { border-collapse: collapse; font-size: 0.85em; }
th, td { border: 1px solid #b8b8c8; padding: 3px 6px; text-align: right; white-space: nowrap; }
th { background: #000080; color: #ffff00; text-align: center; }
td.name { text-align: left; font-weight: bold; }
td.none { color: #9a9aa8; text-align: center; }
td.rank { text-align: left; }
tr:nth-child(even) td { background: #f0f0ff; }
tfoot td { background: #ffffcc; font-weight: bold; border-top: 2px solid #000080; }
footer { margin-top: 24px; font-size: 0.85em; color: #444; border-top: 1px solid #b8b8c8;
         padding-top: 8px; }
.key-game { color: #1f5fbf; font-weight: bold; }
.key-iq { color: #d9822b; font-weight: bold; }
td.last { white-space: nowrap; }
/* On paper (A4 or Letter, upright): every column on the page. The players' table takes the
   page's width and shares it out; names and headings may wrap, the trend shrinks to its cell,
   the class chart to the page. Rows are not split between pages and the headings repeat. */
@page { margin: 12mm 10mm; }
@media print {
  body { margin: 0; background: #ffffff; font-size: 9pt; }
  h1 { font-size: 15pt; }
  h2 { font-size: 12pt; margin-top: 14px; }
  p.meta, p.how { max-width: none; font-size: 8pt; }
  svg { max-width: 100%; height: auto; }
  table { font-size: 6.5pt; }
  table.players { width: 100%; table-layout: fixed; }
  table.players col.name { width: 12%; }
  table.players col.games { width: 5%; }
  table.players col.last { width: 7.5%; }
  table.players col.score { width: 3%; }
  table.players col.rank { width: 8.5%; }
  table.players col.trend { width: 10%; }
  th, td { padding: 1px 2px; white-space: normal; overflow-wrap: anywhere; }
  table.players thead th { font-size: 5.5pt; padding: 1px; overflow-wrap: normal; }
  td.last { white-space: normal; }
  tr { break-inside: avoid; }
  thead { display: table-header-group; }
  tfoot { display: table-row-group; }
  td.trend svg { width: 100%; height: auto; }
  tr:nth-child(even) td { background: #f0f0ff; }
  th, tr:nth-child(even) td, tfoot td { print-color-adjust: exact;
    -webkit-print-color-adjust: exact; }
}
)";

void append_utf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Length of a well-formed UTF-8 sequence starting at s[i], or 0.
std::size_t utf8_length(const std::string& s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    std::size_t n = 0;
    unsigned min = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    unsigned code = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

std::string number(std::int64_t n) {
    return std::to_string(n);
}

std::string fixed1(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string rank_cell(const std::optional<Rank>& rank, int average) {
    if (!rank) return "<td class=\"none\">&ndash;</td>";
    return "<td class=\"rank\">" + html_text(rank->name) + " (" + number(average) + ")</td>";
}

std::string level_cells(const LevelStats& s) {
    if (s.games == 0) return "<td class=\"none\">&ndash;</td><td class=\"none\">&ndash;</td>";
    return "<td class=\"best\">" + number(s.best) + "</td><td class=\"avg\">" +
           number(s.average()) + "</td>";
}

// A polyline through the points, x spread evenly over the width, y from `lo` (bottom) to
// `hi` (top); a lone point is a dot.
std::string trend_path(const std::vector<double>& pts, double lo, double hi, double w, double h,
                       const char* colour) {
    if (pts.empty()) return {};
    const auto y_of = [&](double v) { return h - 2 - (v - lo) / (hi - lo) * (h - 4); };
    if (pts.size() == 1)
        return "<circle cx=\"" + fixed1(w / 2) + "\" cy=\"" + fixed1(y_of(pts[0])) +
               "\" r=\"2.5\" fill=\"" + colour + "\"/>";
    std::string out = "<polyline fill=\"none\" stroke=\"" + std::string(colour) +
                      "\" stroke-width=\"1.5\" points=\"";
    const double step = (w - 4) / static_cast<double>(pts.size() - 1);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i) out += ' ';
        out += fixed1(2 + step * static_cast<double>(i)) + "," + fixed1(y_of(pts[i]));
    }
    out += "\"/>";
    return out;
}

std::string trend_svg(const PlayerReport& p) {
    constexpr double kW = 140, kH = 34;
    const std::vector<double> games = p.game_trend.points();
    const std::vector<double> iq = p.iq_trend.points();
    if (games.empty() && iq.empty()) return "<td class=\"none\">&ndash;</td>";
    double lo = 0, hi = 125;
    for (const auto* v : {&games, &iq})
        for (double x : *v) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    const double guide = kH - 2 - (100 - lo) / (hi - lo) * (kH - 4);
    std::string title = "Scores in the order played: ";
    if (p.game_trend.games())
        title += number(p.game_trend.games()) + " games at levels 1 to 7 (" +
                 number(p.game_trend.games_per_point()) + " a point)";
    if (p.iq_trend.games()) {
        if (p.game_trend.games()) title += ", ";
        title += number(p.iq_trend.games()) + " IQ tests (" + number(p.iq_trend.games_per_point()) +
                 " a point)";
    }
    return "<td class=\"trend\"><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"140\" "
           "height=\"34\" viewBox=\"0 0 140 34\" role=\"img\"><title>" +
           title + "</title><rect width=\"140\" height=\"34\" fill=\"#ffffff\"/>" +
           "<line x1=\"0\" x2=\"140\" y1=\"" + fixed1(guide) + "\" y2=\"" + fixed1(guide) +
           "\" stroke=\"#c8c8d8\" stroke-dasharray=\"3,2\"/>" +
           trend_path(games, lo, hi, kW, kH, "#1f5fbf") +
           trend_path(iq, lo, hi, kW, kH, "#d9822b") + "</svg></td>";
}

// Bars of the class's average per level, with the value over each bar.
std::string class_chart(const ClassReport& r) {
    constexpr int kW = 640, kLeft = 40, kBottom = 190, kTop = 20;
    int hi = 150;
    for (const LevelStats& s : r.class_levels)
        if (s.games) hi = std::max(hi, s.average());
    const auto y_of = [&](int v) {
        const int clamped = std::max(v, 0);
        return kBottom - static_cast<double>(clamped) / hi * (kBottom - kTop);
    };
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"230\" "
        "viewBox=\"0 0 640 230\" role=\"img\"><title>The class's average score "
        "per level</title><rect width=\"640\" height=\"230\" fill=\"#ffffff\" "
        "stroke=\"#b8b8c8\"/>";
    for (int g = 0; g <= hi; g += 50) {
        const std::string y = fixed1(y_of(g));
        svg += "<line x1=\"" + number(kLeft) + "\" x2=\"" + number(kW - 10) + "\" y1=\"" + y +
               "\" y2=\"" + y + "\" stroke=\"#e0e0ea\"/><text x=\"" + number(kLeft - 6) +
               "\" y=\"" + y + "\" font-size=\"11\" text-anchor=\"end\" fill=\"#555\">" +
               number(g) + "</text>";
    }
    const double slot = static_cast<double>(kW - 10 - kLeft) / kLevelColumns;
    for (int c = 0; c < kLevelColumns; ++c) {
        const LevelStats& s = r.class_levels[static_cast<std::size_t>(c)];
        const double x = kLeft + slot * c + slot * 0.15;
        const double w = slot * 0.7;
        const std::string cx = fixed1(x + w / 2);
        svg += "<text x=\"" + cx + "\" y=\"" + number(kBottom + 18) +
               "\" font-size=\"12\" text-anchor=\"middle\">" + kColumnTitles[c] + "</text>";
        if (s.games == 0) {
            svg += "<text x=\"" + cx + "\" y=\"" + number(kBottom - 6) +
                   "\" font-size=\"11\" text-anchor=\"middle\" fill=\"#9a9aa8\">no games</text>";
            continue;
        }
        const double top = y_of(s.average());
        svg += "<rect x=\"" + fixed1(x) + "\" y=\"" + fixed1(top) + "\" width=\"" + fixed1(w) +
               "\" height=\"" + fixed1(kBottom - top) + "\" fill=\"" +
               (c == 0 ? "#d9822b" : "#1f5fbf") + "\"/><text x=\"" + cx + "\" y=\"" +
               fixed1(top - 4) +
               "\" font-size=\"12\" font-weight=\"bold\" "
               "text-anchor=\"middle\">" +
               number(s.average()) + "</text>";
    }
    svg += "<line x1=\"" + number(kLeft) + "\" x2=\"" + number(kW - 10) + "\" y1=\"" +
           number(kBottom) + "\" y2=\"" + number(kBottom) + "\" stroke=\"#000080\"/></svg>";
    return svg;
}

std::string range_text(const ClassReport& r) {
    std::string out;
    if (r.range.since && r.range.until)
        out = "games from " + day_text(*r.range.since) + " to " + day_text(*r.range.until);
    else if (r.range.since)
        out = "games from " + day_text(*r.range.since) + " on";
    else if (r.range.until)
        out = "games up to " + day_text(*r.range.until);
    else
        out = "all games";
    if (r.first_day)
        out += " (the first counted was played on " + day_text(*r.first_day) + ", the last on " +
               day_text(*r.last_day) + ")";
    return out;
}

}  // namespace

std::string html_text(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '&':
                    out += "&amp;";
                    break;
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                case '"':
                    out += "&quot;";
                    break;
                case '\'':
                    out += "&#39;";
                    break;
                default:
                    // Control characters have no business in a name; show them as blanks.
                    out += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
            }
            ++i;
            continue;
        }
        if (const std::size_t n = utf8_length(text, i)) {
            out.append(text, i, n);
            i += n;
        } else {
            append_utf8(out, c);
            ++i;
        }
    }
    return out;
}

std::string render_report_head(const ClassReport& r, std::size_t players,
                               const std::string& source) {
    std::string page;
    page.reserve(8192);
    page += kReportHead;
    page += "<style>";
    page += kStyle;
    page += "</style>\n</head>\n<body>\n<h1>Gavelmoor class report</h1>\n";
    page += "<p class=\"meta\">From the score history <b>" + html_text(source) +
            "</b>: " + html_text(range_text(r)) + ". <b>" +
            number(static_cast<std::int64_t>(players)) + "</b> players, <b>" + number(r.games) +
            "</b> games.</p>\n";

    page += "<h2>The class</h2>\n" + class_chart(r) + "\n";
    page += "<table class=\"class\">\n<tr><th></th>";
    for (const char* t : kColumnTitles) page += std::string("<th>") + t + "</th>";
    page += "</tr>\n";
    const struct {
        const char* title;
        int which;
    } rows[] = {{"Games", 0}, {"Class average", 1}, {"Best", 2}};
    for (const auto& row : rows) {
        page += "<tr class=\"class-row\"><td class=\"name\">" + std::string(row.title) + "</td>";
        for (const LevelStats& s : r.class_levels) {
            if (s.games == 0) {
                page += "<td class=\"none\">&ndash;</td>";
                continue;
            }
            const std::int64_t v = row.which == 0 ? s.games : row.which == 1 ? s.average() : s.best;
            page += "<td>" + number(v) + "</td>";
        }
        page += "</tr>\n";
    }
    page += "</table>\n";

    page +=
        "<h2>Players</h2>\n<p class=\"how\">Players are listed by name, A to Z, letter case "
        "ignored. <i>Last played</i> is the day of the player's latest counted game. <i>Best</i> "
        "and <i>Avg</i> are over every counted game at that level, all "
        "subjects together; averages are rounded as the game rounds them (a half goes to the "
        "even number). The rank is the one the score summary gave after the player's latest "
        "game at levels 1 to 7 (game scale) and after the latest IQ test (IQ scale): the "
        "rank of the average of the last ten games at that level and subject, shown in "
        "brackets. The trend shows the scores in the order played, "
        "<span class=\"key-game\">levels 1 to 7</span> and <span class=\"key-iq\">IQ "
        "tests</span>; the dashed line marks 100. In a long history each point is the "
        "average of a run of games.</p>\n";
    // The columns' shares of a printed page (the print stylesheet gives their widths).
    page +=
        "<table class=\"players\">\n<colgroup><col class=\"name\"><col class=\"games\">"
        "<col class=\"last\">";
    for (int c = 0; c < kLevelColumns; ++c) page += "<col class=\"score\"><col class=\"score\">";
    page += "<col class=\"rank\"><col class=\"rank\"><col class=\"trend\"></colgroup>\n";
    page +=
        "<thead>\n<tr><th rowspan=\"2\">Player</th>"
        "<th rowspan=\"2\">Games</th><th rowspan=\"2\">Last played</th>";
    for (const char* t : kColumnTitles) page += std::string("<th colspan=\"2\">") + t + "</th>";
    page += "<th colspan=\"2\">Rank</th><th rowspan=\"2\">Trend</th></tr>\n<tr>";
    for (int c = 0; c < kLevelColumns; ++c) page += "<th>Best</th><th>Avg</th>";
    page += "<th>Game scale</th><th>IQ scale</th></tr>\n</thead>\n<tbody>\n";
    return page;
}

std::string render_player_row(const PlayerReport& p) {
    std::string page = "<tr class=\"player\"><td class=\"name\">" + html_text(p.name) +
                       "</td><td class=\"games\">" + number(p.games) + "</td>";
    page += p.last_played ? "<td class=\"last\">" + day_text(p.last_played) + "</td>"
                          : std::string("<td class=\"none\">&ndash;</td>");
    for (const LevelStats& s : p.levels) page += level_cells(s);
    page += rank_cell(p.game_rank, p.game_rank_average);
    page += rank_cell(p.iq_rank, p.iq_rank_average);
    page += trend_svg(p);
    page += "</tr>\n";
    return page;
}

std::string render_report_foot(const ClassReport& r) {
    std::string page =
        "</tbody>\n<tfoot>\n<tr class=\"class-average\"><td class=\"name\">Class</td>"
        "<td class=\"games\">" +
        number(r.games) + "</td><td class=\"last\">" +
        (r.last_day ? day_text(*r.last_day) : std::string()) + "</td>";
    for (const LevelStats& s : r.class_levels) page += level_cells(s);
    page += "<td colspan=\"3\"></td></tr>\n</tfoot>\n</table>\n";

    page += "<footer>Counted " + number(r.games) + " games";
    if (r.outside_range) page += "; " + number(r.outside_range) + " outside the dates asked for";
    page += ". <span class=\"damaged\">Damaged lines skipped: " + number(r.damaged) +
            ".</span> Made by gavelmoor-report.</footer>\n</body>\n</html>\n";
    return page;
}

std::string render_report_html(const ClassReport& r, const std::string& source) {
    std::string page = render_report_head(r, r.players.size(), source);
    for (const PlayerReport& p : r.players) page += render_player_row(p);
    page += render_report_foot(r);
    return page;
}

}  // namespace gm::report
