/*
 * Draws the receiver's status on the curses screen and reads the keys. A StatusView's lifetime
 * brackets curses, and the drawing helpers work on its global screen, so they need a live view.
 * Draw fills the screen from the top: a title bar, the fix in rows 2 to 6, a rule, the sky from
 * row 8, and the footer in the last four rows. Text goes through Put, which clips it to the
 * present LINES and COLS, and refresh sends the result at the end. Key waits for input and, once
 * standard input can give no keys, only watches the terminal's size.
 */
#include "tools/tarvo/status_view.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tarvo/nmea/core/utc_time.h"
#include "tarvo/platform/format.h"
#include "tools/tarvo/fix_json.h"

namespace tarvo::tool {
namespace {

using nmea::ConstellationStatus;
using nmea::Fix;
using nmea::SkyPlotSatellite;
using platform::Format;

// Curses colour pair numbers. They start at 1 because pair 0 is the terminal's default.
enum Colour : short { kUsed = 1, kSeen = 2, kLabel = 3, kWarning = 4 };

constexpr int kValueColumn = 13;  // where a value starts after its label
constexpr int kRightColumn = 46;  // the fix's second column
constexpr int kCellWidth = 19;    // one satellite of the sky: four to a line of 80
constexpr int kBarLength = 10;    // a satellite's signal bar at 50 dB-Hz and more
constexpr int kFooterRows = 4;    // the rule and three lines below the sky

// Text that starts below or right of the screen is dropped and text that runs over the right edge
// is cut, so callers need not measure it. The column must not be negative. The attributes are
// switched off again so that they do not leak into the next text.
void Put(int row, int column, const std::string& text, attr_t attributes = A_NORMAL) {
  if (row < 0 || row >= LINES || column >= COLS) return;
  attron(attributes);
  mvaddnstr(row, column, text.c_str(), COLS - column);
  attroff(attributes);
}

void Labelled(int row, int column, const char* label, const std::string& value,
              attr_t attributes = A_NORMAL) {
  Put(row, column, label, COLOR_PAIR(kLabel));
  Put(row, column + kValueColumn, value, attributes);
}

// The pattern must hold exactly one conversion, and one that suits T, because the value goes to
// Format as it is.
template <typename T>
std::string Or(const std::optional<T>& value, const char* pattern, const char* absent = "-") {
  return value ? Format(pattern, *value) : absent;
}

std::string TimeText(const Fix& fix) {
  const std::string text = FixTimeText(fix);
  return text.empty() ? "-" : text;
}

// Either count may be missing on its own: with only 12 in view the text is "-, 12 in view".
std::string SatellitesText(const Fix& fix) {
  return Or(fix.SatellitesUsed, "%d used") + ", " + Or(fix.SatellitesInView, "%d in view");
}

void DrawFix(const std::optional<Fix>& latest) {
  // Before the first fix an empty one is drawn, so that the labels are in place from the start.
  const Fix fix = latest.value_or(Fix{});
  // A receiver that says it has no fix shows no position, whatever it repeats.
  const bool position = nmea::HasUsablePosition(fix);
  Labelled(2, 1, "Time", TimeText(fix));
  // The position test also guards the dereferences here and in the longitude line.
  Labelled(3, 1, "Latitude",
           position ? Format("%12.7f  %s", *fix.Latitude, nmea::LatitudeText(*fix.Latitude).c_str())
                    : "-");
  Labelled(4, 1, "Longitude",
           position
               ? Format("%12.7f  %s", *fix.Longitude, nmea::LongitudeText(*fix.Longitude).c_str())
               : "-");
  Labelled(5, 1, "Altitude", Or(fix.AltitudeMeters, "%.2f m"));
  // One known error is enough to show the line: a latitude error of 0.012 alone gives "lat 0.012
  // m, lon -, alt - (1 sigma)".
  Labelled(6, 1, "Accuracy",
           fix.LatitudeErrorMeters || fix.LongitudeErrorMeters || fix.AltitudeErrorMeters
               ? Or(fix.LatitudeErrorMeters, "lat %.3f m", "lat -") + ", " +
                     Or(fix.LongitudeErrorMeters, "lon %.3f m", "lon -") + ", " +
                     Or(fix.AltitudeErrorMeters, "alt %.3f m", "alt -") + " (1 sigma)"
               : "-");
  // A missing quality counts as not fixed, so its "-" is drawn in the warning colour too.
  const bool fixed = fix.Quality && *fix.Quality > 0;
  Labelled(2, kRightColumn, "Quality", fix.Quality ? nmea::FixQualityWord(*fix.Quality) : "-",
           fixed ? COLOR_PAIR(kUsed) | A_BOLD : COLOR_PAIR(kWarning) | A_BOLD);
  Labelled(3, kRightColumn, "Mode", fix.FixMode ? nmea::FixModeWord(*fix.FixMode) : "-");
  Labelled(4, kRightColumn, "Satellites", SatellitesText(fix));
  Labelled(5, kRightColumn, "DOP",
           Or(fix.HorizontalDilution, "h %.1f", "h -") + "  " +
               Or(fix.PositionDilution, "p %.1f", "p -") + "  " +
               Or(fix.VerticalDilution, "v %.1f", "v -"));
}

// Being used decides the colour before the signal does. A strength of 37 gives 37 / 5 = 7 marks,
// and 50 or more gives the full 10. Without a strength the text shows "--" and the bar is empty.
void DrawSatellite(int row, int column, const SkyPlotSatellite& satellite) {
  const int strength = satellite.SignalToNoise.value_or(0);
  const int bar = std::clamp(strength / 5, 0, kBarLength);
  const attr_t colour = satellite.Used            ? COLOR_PAIR(kUsed)
                        : satellite.SignalToNoise ? COLOR_PAIR(kSeen)
                                                  : A_DIM;
  Put(row, column,
      Format("%3d%c %2s ", satellite.Number, satellite.Used ? '*' : ' ',
             satellite.SignalToNoise ? std::to_string(strength).c_str() : "--"),
      colour);
  // The text before the bar is 8 columns wide for numbers of up to three digits, so text and full
  // bar take 18 of the cell's 19 columns and leave a gap before the next cell.
  Put(row, column + 8, std::string(static_cast<std::size_t>(bar), '#'), colour | A_BOLD);
}

// The sky between `top` and `bottom` (exclusive): per system a line of counts, then its
// satellites four to a line. What does not fit is counted on the last line.
void DrawSky(const std::vector<ConstellationStatus>& systems, int top, int bottom) {
  // At 80 columns this is 79 / 19 = 4 and at 120 it is 119 / 19 = 6. The lower bound of 1 keeps
  // the divisions below from dividing by zero.
  const int per_row = std::max(1, (COLS - 1) / kCellWidth);
  int row = top;
  int left_out = 0;
  for (const ConstellationStatus& system : systems) {
    // One line of counts plus the satellites' lines rounded up: 9 satellites at four to a line
    // take 1 + (9 + 3) / 4 = 4 rows.
    const int rows = 1 + (static_cast<int>(system.Satellites.size()) + per_row - 1) / per_row;
    // A system is drawn whole or not at all. The loop goes on without moving row, so a smaller
    // system further on can still use the space.
    if (row + rows > bottom) {
      left_out += static_cast<int>(system.Satellites.size());
      continue;
    }
    Put(row, 1, system.System, COLOR_PAIR(kLabel) | A_BOLD);
    Put(row, kValueColumn, Format("%d used, %d in view", system.Used, system.InView));
    ++row;
    for (std::size_t i = 0; i < system.Satellites.size(); ++i) {
      DrawSatellite(row, 1 + static_cast<int>(i % per_row) * kCellWidth, system.Satellites[i]);
      // Moves down after a full line or after the last satellite. With 8 satellites both hold for
      // the last one, yet row advances once, so no blank line follows.
      if ((i + 1) % per_row == 0 || i + 1 == system.Satellites.size()) ++row;
    }
  }
  if (systems.empty()) Put(top, 1, "no satellites in view yet", A_DIM);
  if (left_out > 0)
    Put(bottom - 1, 1,
        Format("(%d more satellites than fit: a taller terminal shows them)", left_out), A_DIM);
}

std::string ReplyText(const std::optional<nmea::ReplyStatus>& reply) {
  if (!reply) return "-";
  // Length is tested before the lines below dereference it. A reply of 0 bytes still has a length,
  // so it does not count as a missing reply.
  if (!reply->Length) return Format("none to command %d within 1.5 s", reply->Code);
  if (reply->Unsolicited)
    return Format("unsolicited, code %d: %zu bytes", reply->Code, *reply->Length);
  return Format("command %d: %zu bytes%s", reply->Code, *reply->Length,
                reply->Late ? ", late" : "");
}

void DrawFooter(const nmea::ReceiverStatus& status, const StatusNotes& notes) {
  // On 24 rows the rule is in row 20 and the text in rows 21 to 23, which leaves rows 8 to 19 for
  // the sky.
  const int rule = LINES - kFooterRows;
  mvhline(rule, 0, '-', COLS);
  Labelled(rule + 1, 1, "Reply", ReplyText(status.LastReply()));
  Labelled(rule + 1, kRightColumn, "Received",
           Format("%zu sentences, %zu noise", status.Sentences(), status.NoisePieces()));
  Labelled(rule + 2, 1, "Device", notes.source + ": " + notes.connection,
           status.DeviceAway() ? COLOR_PAIR(kWarning) | A_BOLD : A_NORMAL);
  Labelled(rule + 3, 1, "Last line", status.LastLine().empty() ? "-" : status.LastLine());
}

// One centred message; on a terminal too narrow for one line, two.
void DrawTooSmall() {
  const std::string what = "terminal too small:";
  const std::string needs = Format("needs at least %dx%d, have %dx%d", StatusView::kColumns,
                                   StatusView::kRows, COLS, LINES);
  const auto centred = [](int row, const std::string& text) {
    Put(row, std::max(0, (COLS - static_cast<int>(text.size())) / 2), text, A_BOLD);
  };
  // On a 60x20 terminal the message takes 19 + 1 + 32 = 52 columns and fits on one line. At 40
  // columns it is split over the two middle rows.
  if (static_cast<int>(what.size() + 1 + needs.size()) <= COLS) {
    centred(LINES / 2, what + " " + needs);
  } else {
    centred(LINES / 2 - 1, what);
    centred(LINES / 2, needs);
  }
}

// True when standard input has something for a read, its end or a hang-up included.
bool InputReadable() {
  // A timeout of 0 makes this a check without waiting. poll reports a hang-up or an error even
  // though only POLLIN is asked for.
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) > 0;
}

}  // namespace

StatusView::StatusView() : reads_keys_(isatty(STDIN_FILENO) != 0) {
  initscr();
  // Delivers keys without waiting for Enter yet leaves Ctrl-C a signal, which raw mode would not;
  // the stop flag depends on that.
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  if (has_colors()) {
    start_color();
    // Allows -1 as a background in the pairs below, which keeps the terminal's own background.
    use_default_colors();
    init_pair(kUsed, COLOR_GREEN, -1);
    init_pair(kSeen, COLOR_YELLOW, -1);
    init_pair(kLabel, COLOR_CYAN, -1);
    init_pair(kWarning, COLOR_RED, -1);
  }
}

StatusView::~StatusView() {
  curs_set(1);  // endwin leaves the cursor as the program set it
  endwin();
}

void StatusView::Draw(const nmea::ReceiverStatus& status, const StatusNotes& notes) {
  // Unlike clear, erase does not force a full repaint, so refresh sends only what changed and the
  // view does not flicker.
  erase();
  if (COLS < kColumns || LINES < kRows) {
    DrawTooSmall();
  } else {
    Put(0, 0, std::string(static_cast<std::size_t>(COLS), ' '), A_REVERSE);
    Put(0, 1, "tarvo status  " + notes.source, A_REVERSE | A_BOLD);
    // Drawn after the source, so that a long device or file name cannot cover the hint. Its text
    // is 7 columns wide.
    Put(0, COLS - 7, "q: quit", A_REVERSE);
    DrawFix(status.LatestFix());
    mvhline(7, 0, '-', COLS);
    DrawSky(status.Constellations(), 8, LINES - kFooterRows);
    DrawFooter(status, notes);
  }
  refresh();
}

// The wait must not be negative, since curses takes a negative timeout as waiting without end.
int StatusView::Key(int milliseconds) {
  if (!reads_keys_) return WaitWithoutKeys(milliseconds);
  timeout(milliseconds);
  int key = getch();
  if (key != ERR) return key;
  // Nothing came, though input may be waiting: a key pressed just now, or the input's end,
  // which a read finds at once, for ever. Read again without waiting to tell them apart.
  if (!InputReadable()) return -1;
  timeout(0);
  key = getch();
  if (key != ERR) return key;
  // At the end of input getch returns at once, so a caller that relies on Key for its pause, as
  // ShowLog does, would spin. From now on WaitWithoutKeys does the pausing.
  reads_keys_ = false;  // ended: never read again, nor waited on
  return -1;
}

// Curses reports a resize through getch, which is not called here, so the size is asked of the
// terminal on standard output. A failed request or a size of 0 counts as no change.
int StatusView::WaitWithoutKeys(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
    return -1;
  if (size.ws_row == LINES && size.ws_col == COLS) return -1;
  // Updates LINES and COLS, so the next call finds the sizes equal and one change gives KEY_RESIZE
  // once.
  resizeterm(size.ws_row, size.ws_col);
  return KEY_RESIZE;
}

bool StatusView::IsResize(int key) {
  return key == KEY_RESIZE;
}

}  // namespace tarvo::tool
