#pragma once
// Painted busts of the presidents, drawn from a table of each man's well-known features
// (data/portrait_features.txt). The pictures carry no name, initial or number: a player
// has to recognise the face.

#include <string>
#include <vector>

#include "canvas.h"
#include "image.h"

namespace gm::assetgen {

inline constexpr int kPortraitWidth = 85;
inline constexpr int kPortraitHeight = 101;

enum class HairStyle {
    bald,         // nothing on top, nothing at the sides
    fringe,       // bald crown, a band of hair above and behind the ears
    puffs,        // bald crown, powdered rolls of hair over the ears
    thin,         // a thin, combed-over layer on a high forehead
    short_cut,    // short, close to the head
    side_part,    // combed to one side from a parting
    middle_part,  // parted in the middle
    wavy,         // full and wavy
    pompadour,    // full, swept up and back over the forehead
    swept_back,   // combed straight back, long over the collar
    upswept,      // a tall crest standing up from the forehead
    crest,        // a forelock brushed up into a wave
    forward,      // brushed forward onto the forehead
    curly,        // dark curls
    tousled,      // unruly and thick
    receding,     // high temples, a widow's peak
    wig_rolls,    // a powdered wig with rolls over the ears, tied behind
    queue,        // natural hair, full at the sides, tied behind
};

enum class Beard { none, chin_curtain, full };
enum class Whiskers { none, side, joined };  // joined: side whiskers running into the moustache
enum class Moustache { none, small, bushy, walrus, handlebar };
enum class Glasses { none, pince_nez, round };
enum class Collar {
    jabot,       // lace jabot and neckcloth (1780s-1790s)
    cravat,      // high coat collar and a white cravat wound round the neck
    stock,       // upright shirt points over a black neck stock
    bow_black,   // turned-down collar and a loose black bow
    wing_tie,    // a high stiff collar and a necktie
    bow_tie,     // a modern collar with a small patterned bow tie
    suit_tie,    // modern suit, shirt and tie
    epaulettes,  // general's coat with gold epaulettes
    uniform,     // army frock coat with shoulder straps
    ike_jacket,  // short olive field jacket with stars
};
enum class Mouth { neutral, stern, smile, grin, pursed };
enum class Nose { straight, long_nose, ski, bulbous, broad };

// One portrait's sitter: his record number and the features the painter draws.
struct Sitter {
    int number = 0;
    std::string name;  // for the table and messages only; never drawn

    Color background = hex(0x4a5a6a);
    Color skin = hex(0xe2b293);
    // Face: half width at the cheekbones (pixels), length factor, jaw and chin widths.
    float face_width = 14.5f;
    float face_length = 1.0f;
    float jaw = 0.78f;  // jaw half width as a share of face_width
    float chin = 5.0f;  // chin half width, pixels
    bool hollow_cheeks = false;
    float chin_dimple = 0.0f;  // 0..1 a cleft in the chin
    float chin_jut = 0.0f;     // -1 a soft, receding chin .. 1 a strong, jutting one
    float cheekbones = 0.0f;   // 0..1 high, prominent cheekbones with a shadow beneath
    float head_tilt = 0.0f;    // degrees the head leans on its neck, + towards the picture's right
    // The head's outline and where the features sit in it.
    float temples = 1.0f;   // width of the skull and temples as a share of the cheekbones:
                            // below 1 a narrow crown over full cheeks (a pear), above an egg
    float forehead = 0.0f;  // -1 a low brow, features high in the face .. 1 a tall forehead
    float midface = 0.0f;   // -1 features close together .. 1 a long nose and upper lip
    float square = 0.0f;    // 0 a rounded jaw .. 1 a square, angular one set low

    HairStyle hair = HairStyle::short_cut;
    Color hair_color = hex(0x5a4030);
    float hair_volume = 2.0f;  // pixels beyond the skull
    int part_side = 1;         // +1 parting on the picture's right, -1 left, 0 none
    float hair_length = 0.0f;  // how much further long hair behind the ears falls (pixels)
    float forelock = 0.0f;     // 0..1 a big curl of hair falling onto the forehead

    Color brow_color = hex(0x4a3426);
    bool brow_color_set = false;
    float brow_weight = 1.0f;
    Color eye_color = hex(0x4a3a2c);
    float eye_open = 1.0f;     // above 1 the eyes open wider: a fixed, severe stare
    float eye_size = 1.0f;     // width and height of the eye
    float eye_spacing = 0.0f;  // pixels further apart (+) or closer together (-)
    float eye_tilt = 0.0f;     // -1 outer corners drooping .. 1 outer corners raised
    float lids = 0.0f;         // 0..1 a heavy, hooded upper lid closing over the eye
    float deep_set = 0.0f;     // 0..1 eyes sunk in shadow under the brow
    float eye_bags = 0.0f;     // 0..1 pouches under the eyes

    float brow_arch = 0.3f;    // 0 straight .. 1 high arch
    float brow_slope = 0.0f;   // -1 inner ends raised (a worried look) .. 1 drawn down (a frown)
    float brow_height = 0.0f;  // pixels above (+) or below (-) the usual place

    Nose nose = Nose::straight;
    float nose_size = 1.0f;
    float nose_length = 0.0f;  // extra drop of the tip (pixels)
    float nose_bridge = 1.0f;  // width of the bridge
    float nose_tip = 1.0f;     // width and roundness of the tip and wings
    float nose_hook = 0.0f;    // 0..1 an arched bridge whose tip hangs over the nostrils
    Mouth mouth = Mouth::neutral;
    float mouth_width = 1.0f;
    float lips = 1.0f;        // lip thickness: 0.3 thin .. 2 full
    float mouth_set = 0.0f;   // -1 corners turned down .. 1 turned up
    float mouth_skew = 0.0f;  // -1..1 a lopsided smirk: + lifts the corner on the picture's right
    float ear_size = 1.0f;
    float ear_stick = 0.0f;  // 0..1 ears standing out from the head

    float age = 0.3f;      // 0 young .. 1 old: lines and folds
    float jowls = 0.0f;    // 0..1
    float blush = 0.15f;   // 0..1 ruddy cheeks
    float stubble = 0.0f;  // 0..1 a dark shaven shadow
    float double_chin = 0.0f;
    float sag = 0.0f;     // 0..1 loose skin: folds down from the mouth's corners, heavy jaw line
    float furrow = 0.0f;  // 0..1 vertical lines between the brows
    float crows = 0.0f;   // 0..1 lines fanning from the outer eye corners

    Beard beard = Beard::none;
    float beard_length = 6.0f;  // pixels below the chin
    float beard_ragged = 0.0f;  // 0..1 stray locks hanging from an untrimmed beard
    float beard_split = 0.0f;   // 0..1 a full beard parted at the chin into two points
    Whiskers whiskers = Whiskers::none;
    float whisker_bulk = 2.0f;
    Moustache moustache = Moustache::none;
    Color beard_color = hex(0x5a4030);
    bool beard_color_set = false;

    Glasses glasses = Glasses::none;
    bool glasses_cord = false;

    Collar collar = Collar::suit_tie;
    Color coat = hex(0x23252b);
    Color tie = hex(0x7a1f24);
    Color shirt = hex(0xf2f0ea);
    float build = 38.0f;         // half width of the shoulders
    float collar_height = 0.0f;  // 0..1 stiff collar points standing up in front of the jaw

    bool carnation = false;
    bool cigarette_holder = false;
    bool pipe = false;
    bool mole = false;  // a mole on the cheek beside the mouth
};

struct PortraitTable {
    std::vector<Sitter> portraits;  // in record order 1, 2, ...
    std::string error;              // empty when the table read cleanly
};

// Reads the table text. Any unknown key, style or malformed value is an error naming the
// line, so a typo cannot quietly change a face.
PortraitTable parse_portrait_table(const std::string& text);
PortraitTable read_portrait_table(const std::string& path);

// At its design size (85 x 101), or `times` as large with the same drawing.
Image render_portrait(const Sitter& sitter, int times = 1);

}  // namespace gm::assetgen
