// The girl's wardrobe: the plain look and the ten costumes of the costume shop.
#include "art/CostumeLook.h"

#include <fmt/format.h>

#include "art/Palette.h"

namespace art {

namespace {

// Builds the list in the order CostumeLooks promises: the plain look first, then each costume
// pushed in number order. The position and the number given to costume() must agree, so costume 3
// has the suffix "_3" and sits at index 4. Inserting or reordering a block would break that link.
std::vector<CostumeLook> MakeLooks() {
    const eng::Color skin = Hex(0xffe3d0);
    std::vector<CostumeLook> v;

    // These values double as the defaults for the costumes, so changing one also changes each
    // costume that doesn't set that field itself. Glove and earColor are left at alpha 0, and
    // tail, glow and fur stay false.
    CostumeLook plain;
    plain.name = "Plain";
    plain.suffix = "";
    plain.skin = skin, plain.hair = Hex(0x9a5f3e), plain.eyes = Hex(0x3f86d9);
    plain.main = Hex(0x4f8ee6), plain.trim = Hex(0xfdfbf7), plain.accent = Hex(0xe5485a);
    plain.legwear = Hex(0xf6f4fa), plain.shoes = Hex(0x7a4630), plain.earInner = Hex(0xffb3c3);
    plain.ears = EarStyle::Cat, plain.hairStyle = HairStyle::Ponytail;
    plain.headwear = Headwear::Ribbon, plain.body = BodyStyle::Dress;
    plain.sleeves = SleeveStyle::Puff, plain.legs = LegStyle::Socks;
    v.push_back(plain);

    // Starts from a full copy of the plain look and replaces only name and suffix, so a block
    // below lists just its differences. None of them sets skin, so the girl keeps the same skin
    // colour in every outfit.
    auto costume = [&](int k, const char* name) {
        CostumeLook c = plain;
        c.name = name;
        c.suffix = fmt::format("_{}", k);
        return c;
    };

    // Keeps the plain look's cat ears, dress and puff sleeves.
    CostumeLook c0 = costume(0, "Blessed One Piece");
    c0.hair = Hex(0xf4d98a), c0.eyes = Hex(0x49b2e8);
    c0.main = Hex(0xfbf8ef), c0.trim = Hex(0xe9b54a), c0.accent = Hex(0x7cc6f7);
    c0.legwear = Hex(0xffffff), c0.shoes = Hex(0xd9a441);
    c0.hairStyle = HairStyle::Long, c0.headwear = Headwear::Halo, c0.legs = LegStyle::Stockings;
    v.push_back(c0);

    // Headwear has to be set to None here, since the copied plain look wears a ribbon. The ears
    // get their own dark colour because they would otherwise follow the pale hair.
    CostumeLook c1 = costume(1, "Black Rabbit One Piece");
    c1.hair = Hex(0xd9dce8), c1.eyes = Hex(0xe23c4c);
    c1.main = Hex(0x2f2b3b), c1.trim = Hex(0xf6f0f6), c1.accent = Hex(0xd83a4a);
    c1.legwear = Hex(0x363142), c1.shoes = Hex(0x26202e), c1.earInner = Hex(0xf49bb7);
    c1.earColor = Hex(0x2f2b3b);
    c1.ears = EarStyle::Rabbit, c1.hairStyle = HairStyle::Bob, c1.headwear = Headwear::None;
    c1.legs = LegStyle::Stockings;
    v.push_back(c1);

    // Differs from the plain look only in colours, hair style and headwear; the cut of the outfit
    // is inherited.
    CostumeLook c2 = costume(2, "Lucky One Piece");
    c2.hair = Hex(0xf2893a), c2.eyes = Hex(0x3aa95a);
    c2.main = Hex(0x5cc66b), c2.trim = Hex(0xfff5d6), c2.accent = Hex(0xf6c643);
    c2.legwear = Hex(0xfff5d6), c2.shoes = Hex(0x8a5a2b);
    c2.hairStyle = HairStyle::Twintail, c2.headwear = Headwear::Clover;
    v.push_back(c2);

    // Setting glove gives it a visible colour in place of the inherited alpha 0, so the hands are
    // no longer bare.
    CostumeLook c3 = costume(3, "Thick Leather Clothes");
    c3.hair = Hex(0x6a4129), c3.eyes = Hex(0xd08c26);
    c3.main = Hex(0xa0683a), c3.trim = Hex(0xecd9b0), c3.accent = Hex(0xd2aa4c);
    c3.legwear = Hex(0x71503a), c3.shoes = Hex(0x4a3020), c3.glove = Hex(0x845230);
    c3.earInner = Hex(0xf2c7a0);
    c3.hairStyle = HairStyle::Wild, c3.headwear = Headwear::Goggles, c3.body = BodyStyle::Leather;
    c3.sleeves = SleeveStyle::Long, c3.legs = LegStyle::Boots;
    v.push_back(c3);

    // No glove is set, so the hands stay bare under the bell sleeves.
    CostumeLook c4 = costume(4, "Black Witch");
    c4.hair = Hex(0x57347e), c4.eyes = Hex(0xb566e6);
    c4.main = Hex(0x30263f), c4.trim = Hex(0x8350c2), c4.accent = Hex(0xf2c443);
    c4.legwear = Hex(0x3e2d55), c4.shoes = Hex(0x221a2e);
    c4.ears = EarStyle::Elf, c4.hairStyle = HairStyle::Long, c4.headwear = Headwear::WitchHat;
    c4.body = BodyStyle::Robe, c4.sleeves = SleeveStyle::Bell, c4.legs = LegStyle::Stockings;
    v.push_back(c4);

    // Hair style is not set, so the plain ponytail remains. This is the one look that turns glow
    // on.
    CostumeLook c5 = costume(5, "Mana Shield");
    c5.hair = Hex(0x6cc2f2), c5.eyes = Hex(0x2fd8ee);
    c5.main = Hex(0x3a6cd8), c5.trim = Hex(0xf0f6ff), c5.accent = Hex(0x63f2ff);
    c5.legwear = Hex(0xe9f1ff), c5.shoes = Hex(0x2b4aa8);
    c5.earColor = Hex(0x63f2ff);
    c5.ears = EarStyle::Crystal, c5.headwear = Headwear::Circlet, c5.body = BodyStyle::Robe;
    c5.sleeves = SleeveStyle::Long, c5.legs = LegStyle::Boots, c5.glow = true;
    v.push_back(c5);

    // With armour, legwear is the colour of the metal plates. Glove repeats the same value so that
    // hands and plates match; change the two together. The fur collar is used by this look alone.
    CostumeLook c6 = costume(6, "Berserker");
    c6.hair = Hex(0xcc3d2b), c6.eyes = Hex(0xf2c230);
    c6.main = Hex(0xa82c2c), c6.trim = Hex(0xeadfca), c6.accent = Hex(0x747987);
    c6.legwear = Hex(0x80848f), c6.shoes = Hex(0x45454f), c6.glove = Hex(0x80848f);
    c6.earColor = Hex(0xeee3cc), c6.fur = true;
    c6.ears = EarStyle::Horn, c6.hairStyle = HairStyle::Wild, c6.headwear = Headwear::None;
    c6.body = BodyStyle::Armour, c6.sleeves = SleeveStyle::Plate, c6.legs = LegStyle::Greaves;
    v.push_back(c6);

    // Sleeves are not set, so the gown keeps the plain look's puff sleeves.
    CostumeLook c7 = costume(7, "Rabbit Princess");
    c7.hair = Hex(0xf8bcd4), c7.eyes = Hex(0xe0508e);
    c7.main = Hex(0xf59cc2), c7.trim = Hex(0xffffff), c7.accent = Hex(0xf6c643);
    c7.legwear = Hex(0xffffff), c7.shoes = Hex(0xe25d92), c7.earInner = Hex(0xf7a6c4);
    c7.earColor = Hex(0xfff8fb);
    c7.ears = EarStyle::Rabbit, c7.hairStyle = HairStyle::Twintail, c7.headwear = Headwear::Crown;
    c7.body = BodyStyle::Gown, c7.legs = LegStyle::Stockings;
    v.push_back(c7);

    // The ear colour equals legwear, which makes the metal wings match the armour plates, while
    // the gloves are a slightly darker grey.
    CostumeLook c8 = costume(8, "Full Plate");
    c8.hair = Hex(0xe9c25e), c8.eyes = Hex(0x4a8fe2);
    c8.main = Hex(0x3c6bd2), c8.trim = Hex(0xe3b342), c8.accent = Hex(0xd8404a);
    c8.legwear = Hex(0xb3bdcc), c8.shoes = Hex(0x8a94a6), c8.glove = Hex(0xa5afbf);
    c8.earColor = Hex(0xb3bdcc);
    c8.ears = EarStyle::MetalWing, c8.hairStyle = HairStyle::Bob, c8.headwear = Headwear::Helmet;
    c8.body = BodyStyle::Armour, c8.sleeves = SleeveStyle::Plate, c8.legs = LegStyle::Greaves;
    v.push_back(c8);

    // The only look with a tail. The horns take their own dark red instead of the hair colour.
    CostumeLook c9 = costume(9, "Lucifer");
    c9.hair = Hex(0x2e2434), c9.eyes = Hex(0xf2b022);
    c9.main = Hex(0x261e2c), c9.trim = Hex(0xc8223c), c9.accent = Hex(0xe6a622);
    c9.legwear = Hex(0x2c2234), c9.shoes = Hex(0x1b1521), c9.earInner = Hex(0x8a1c2c);
    c9.earColor = Hex(0x8a2438);
    c9.ears = EarStyle::Horn, c9.hairStyle = HairStyle::Long, c9.headwear = Headwear::Tiara;
    c9.body = BodyStyle::Gown, c9.sleeves = SleeveStyle::Long, c9.legs = LegStyle::Stockings;
    c9.tail = true;
    v.push_back(c9);
    return v;
}

}  // namespace

// The list is built on the first call and shared by later ones. The returned reference stays valid
// until the program shuts down, so callers can hold on to entries without copying them.
const std::vector<CostumeLook>& CostumeLooks() {
    static const std::vector<CostumeLook> looks = MakeLooks();
    return looks;
}

}  // namespace art
