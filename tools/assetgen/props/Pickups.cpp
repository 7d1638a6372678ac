// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "player/PickupAnimationTables.h"
#include "props/PropKit.h"

#include <initializer_list>
#include <string_view>
#include <utility>

// The things the player picks up, each drawn 1:1 at the size the game draws it. The three weapons share
// one crate shape and differ in wood, letter and what sticks out of the top; the treasures are plain
// objects with a dark outline, so each one reads at a glance.
namespace {

// Paints the pickup pictures from rectangles, ellipses and small letter patterns, then hands them
// to the output as textures. A painter starts from a blank image of its table size, puts shaded
// shapes down first, lays flat details over them and finishes with a near-black outline. The
// weapon painters begin with a shared crate and add their own cargo before that outline. The
// result then passes through the step that settles it on the bottom row, which has to come last
// because outline pixels count as part of the drawing. The bear alone has a fixed size and skips
// that step.
Image blank(const PickupSize& size) { return Image(size.width, size.height); }

// Pickups land on their bottom edge: moves the drawing down until it stands on the picture's last row.
Image standing(const Image& img) {
    // Counts the empty rows under the drawing. The height test comes first, so a wholly empty
    // picture ends the loop instead of reading above row 0.
    int gap = 0;
    while (gap < img.height() && img.emptyRect(0, img.height() - 1 - gap, img.width(), 1)) ++gap;
    Image moved(img.width(), img.height());
    // Copies all but the empty bottom rows and places them `gap` rows lower: with a gap of 2, row
    // 0 lands on row 2 and the last used row on the picture's last one. The size stays the same,
    // so only empty rows are lost.
    moved.blit(img, 0, 0, img.width(), img.height() - gap, 0, gap);
    return moved;
}

Image weaponCrate(const PickupSize& size, const PropRamp& wood, std::initializer_list<std::string_view> letter, Rgba ink,
                  Rgba inkShadow) {
    Image img = blank(size);
    // Rows 0 to 5 stay free for what sticks out of the crate. One column on either side and one
    // row below are left for the outline the caller adds.
    const int top = 6, left = 1, width = size.width - 2, height = size.height - top - 1;
    shadedPart(img, wood, [&](Image& l, Rgba c) { l.fillRect(left, top, width, height, c); });
    for (int x : {left, left + width - 2})
        for (int y : {top, top + height - 2}) {
            img.fillRect(x, y, 2, 2, pal::steel2);
            img.set(x, y, pal::steel3);
        }
    // The centring reckons with a letter 10 pixels wide and 7 high; a pattern of another size
    // would sit off centre.
    const int letterX = left + (width - 10) / 2, letterY = top + (height - 7) / 2;
    // The shadow goes first, one pixel right and down, so that the ink covers it where the two
    // overlap.
    stencil(img, letter, letterX + 1, letterY + 1, inkShadow, 2);
    stencil(img, letter, letterX, letterY, ink, 2);
    return img;
}

Image hmgPickup() {
    Image img = weaponCrate(hmgPickupSize, ramps::khaki,
                            {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}, pal::fire3, pal::rust0);
    // A row of cartridges standing in the crate.
    for (int x = 4; x <= 16; x += 4) {
        // Each cartridge fills rows 2 to 5 and so ends right on the crate's top row, 6. Its tip
        // takes row 1, which leaves row 0 for the outline.
        img.fillRect(x, 2, 2, 4, pal::fire2);
        img.fillRect(x, 2, 1, 4, pal::fire3);
        img.fillRect(x, 1, 2, 1, pal::rust2);
    }
    img.outline(pal::nearBlack);
    return img;
}

Image rocketLauncherPickup() {
    Image img = weaponCrate(rocketLauncherPickupSize, ramps::olive,
                            {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}, pal::red2, pal::red0);
    // A rocket lying across the lid, its red warhead pointing right.
    shadedPart(img, ramps::steel, [](Image& l, Rgba c) { l.fillRect(4, 2, 9, 4, c); });
    shadedPart(img, ramps::red, [](Image& l, Rgba c) {
        // The nose starts at column 13, just where the steel body (columns 4 to 12) ends, and
        // comes to its point at column 20.
        const PointF nose[] = {{13, 1.5}, {16, 2}, {20, 4}, {16, 6}, {13, 6.5}};
        l.fillPolygon(nose, c);
    });
    img.set(14, 2, pal::rust3);
    img.fillRect(1, 1, 3, 1, pal::steel1);
    img.fillRect(1, 6, 3, 1, pal::steel1);
    img.fillRect(2, 2, 2, 4, pal::steel1);
    img.outline(pal::nearBlack);
    return img;
}

Image flameshotPickup() {
    Image img = weaponCrate(flameshotPickupSize, ramps::steel,
                            {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}, pal::fire2, pal::fire0);
    // A flame licking out of the lid.
    Image flame(img.width(), img.height());
    // The flame has a picture of its own so that its dark red rim follows the flame only;
    // outlining the crate picture here would run round the crate too.
    const PointF tongue[] = {{8.5, 4}, {10.5, 0.5}, {11.5, 2.5}, {13, 1}, {14, 4.5}};
    flame.fillPolygon(tongue, pal::fire1);
    flame.fillEllipse(11, 5, 4, 2.5, pal::fire1);
    flame.fillEllipse(11, 5, 2.6, 1.6, pal::fire2);
    flame.fillEllipse(11, 5.4, 1.2, 0.9, pal::fire3);
    flame.outline(pal::fire0);
    // Laid over the finished crate, the flame's foot hides part of the top edge. The near-black
    // outline must wait until after this to follow the joined shape.
    img.blit(flame, 0, 0);
    img.outline(pal::nearBlack);
    return img;
}

Image grenadeBox() {
    Image img = blank(grenadeBoxSize);
    // Three pineapple grenades packed in an open wooden box.
    for (int cx : {8, 16, 24}) {
        // The grenades reach down to about row 14, and the box painted later starts at row 13, so
        // their lower ends vanish behind its front. Painting the box first would put them in front
        // of it.
        shadedPart(img, ramps::olive, [&](Image& l, Rgba c) { l.fillEllipse(cx + 0.5, 10, 3.6, 4.6, c); });
        img.fillRect(cx - 2, 10, 6, 1, pal::olive0);
        img.fillRect(cx, 6, 1, 9, pal::olive0);
        img.set(cx - 1, 8, pal::olive3);
        img.fillRect(cx - 1, 3, 3, 2, pal::steel2);
        img.set(cx - 1, 3, pal::steel3);
        img.fillRect(cx + 2, 4, 1, 4, pal::steel1);
    }
    shadedPart(img, ramps::wood, [](Image& l, Rgba c) { l.fillRect(1, 13, 30, 14, c); });
    img.fillRect(2, 19, 28, 1, pal::rust0);
    for (int x : {4, 26}) {
        img.fillRect(x, 14, 2, 12, pal::rust2);
        img.fillRect(x, 14, 1, 12, pal::rust3);
    }
    // A stencilled stripe across the front.
    img.fillRect(9, 21, 14, 3, pal::khaki2);
    img.fillRect(9, 21, 14, 1, pal::khaki3);
    stencil(img, {"#.#.#.#", ".#.#.#."}, 10, 22, pal::olive1, 2);
    img.outline(pal::nearBlack);
    return img;
}

Image badge() {
    Image img = blank(badgeSize);
    // The middle column. The ribbon spans four columns either side of it, and round shapes add 0.5
    // to be centred on the pixel rather than on its left edge.
    const int mid = badgeSize.width / 2;
    img.fillRect(mid - 4, 1, 3, 7, pal::red2);
    img.fillRect(mid - 1, 1, 3, 7, pal::white);
    img.fillRect(mid + 2, 1, 3, 7, pal::red2);
    img.fillRect(mid - 4, 1, 9, 1, pal::red1);
    // The disc's top edge is at about row 7, the ribbon's last row, so painting it second makes
    // the ribbon hang from behind it.
    shadedPart(img, ramps::gold, [&](Image& l, Rgba c) { l.fillCircle(mid + 0.5, 13, 5.8, c); });
    img.fillCircle(mid + 0.5, 13, 3.8, pal::fire2);
    stencil(img, {"..#..", ".###.", "#####", ".###.", ".#.#."}, mid - 2, 11, pal::fire3);
    img.set(mid - 3, 9, pal::white);
    img.outline(pal::nearBlack);
    return img;
}

Image can() {
    Image img = blank(canSize);
    // Both are columns the can itself covers, hence the `+ 1` in the widths below. Two columns
    // stay free on either side.
    const int left = 2, right = canSize.width - 3;
    shadedPart(img, ramps::steel, [&](Image& l, Rgba c) { l.fillRect(left, 3, right - left + 1, 14, c); });
    img.fillRect(left, 7, right - left + 1, 6, pal::red2);
    img.fillRect(left, 9, right - left + 1, 2, pal::white);
    img.fillRect(right - 1, 7, 2, 6, pal::red1);
    // Painted after the label so that the glint runs across it; the two grooves follow and cut
    // through the glint.
    img.fillRect(left + 1, 4, 1, 12, pal::steel3);
    img.fillRect(left, 5, right - left + 1, 1, pal::steel1);
    img.fillRect(left, 14, right - left + 1, 1, pal::steel1);
    img.fillEllipse(canSize.width / 2.0, 3, 5.5, 1.6, pal::steel3);
    img.fillEllipse(canSize.width / 2.0, 3, 4, 0.9, pal::steel2);
    img.outline(pal::nearBlack);
    return img;
}

Image fish() {
    Image img = blank(fishSize);
    shadedPart(img, ramps::sea, [](Image& l, Rgba c) {
        // Body, tail and fin go on one layer and overlap, so they are shaded as a single shape.
        l.fillEllipse(15.5, 8, 11, 5.2, c);
        const PointF tail[] = {{1, 2.5}, {7, 8}, {1, 13.5}};
        l.fillPolygon(tail, c);
        const PointF fin[] = {{11, 3.5}, {14, 0.5}, {19, 3.5}};
        l.fillPolygon(fin, c);
    });
    img.fillEllipse(16, 10.5, 8, 1.8, pal::sky3);
    img.fillRect(10, 5, 11, 1, pal::sea1);
    img.fillRect(19, 5, 1, 6, pal::sea1);
    img.fillRect(21, 6, 2, 2, pal::white);
    img.set(22, 7, pal::nearBlack);
    img.set(25, 9, pal::sea0);
    img.outline(pal::nearBlack);
    return img;
}

Image pig() {
    Image img = blank(pigSize);
    shadedPart(img, ramps::skin, [](Image& l, Rgba c) {
        l.fillEllipse(14, 9, 10.5, 5.5, c);
        l.fillEllipse(24, 8, 5, 4.5, c);
        for (int x : {6, 10, 17, 21}) l.fillRect(x, 13, 2, 3, c);
        const PointF ear[] = {{20.5, 4.5}, {22, 0.5}, {24.5, 4.5}};
        l.fillPolygon(ear, c);
    });
    img.fillRect(28, 7, 2, 4, pal::skin2);
    img.set(29, 8, pal::skin0);
    img.set(29, 10, pal::skin0);
    img.set(25, 6, pal::nearBlack);
    // The curly tail starts at the body's left edge. Naming the type of the first point lets the
    // bare pairs after it take the same type; with bare braces alone the loop would not compile.
    for (auto [x, y] : {std::pair{3, 7}, {2, 6}, {2, 5}, {3, 4}, {4, 5}}) img.set(x, y, pal::skin2);
    img.outline(pal::nearBlack);
    return img;
}

Image gasCan() {
    Image img = blank(gasCanSize);
    shadedPart(img, ramps::red, [](Image& l, Rgba c) {
        l.fillRect(3, 7, 20, 19, c);
        l.fillRect(6, 2, 12, 5, c);
        // Holes for the grip and the clipped corners are cut from the layer after the fills, since
        // a later fill would close them. The body covers columns 3 to 22 and rows 7 to 25, which
        // gives the four corner points.
        for (int x : {8, 11, 14}) l.clearRect(x, 3, 2, 2);
        for (auto [x, y] : {std::pair{3, 7}, {22, 7}, {3, 25}, {22, 25}}) l.clearRect(x, y, 1, 1);
    });
    // The pressed X that stiffens the sides.
    img.line(6, 10, 19, 22, pal::red0);
    img.line(19, 10, 6, 22, pal::red0);
    // The same cross one row higher in light red, leaving the dark one visible as its lower edge.
    img.line(6, 9, 19, 21, pal::red2);
    img.line(19, 9, 6, 21, pal::red2);
    shadedPart(img, ramps::steel, [](Image& l, Rgba c) { l.fillRect(19, 2, 4, 5, c); });
    img.outline(pal::nearBlack);
    return img;
}

Image letter() {
    Image img = blank(letterSize);
    // `right` and `bottom` are the last column and row of the paper. As it starts at 1, they serve
    // as its width and height too.
    const int right = letterSize.width - 2, bottom = letterSize.height - 2, mid = letterSize.width / 2;
    shadedPart(img, PropRamp{pal::khaki2, pal::khaki3, pal::white},
               [&](Image& l, Rgba c) { l.fillRect(1, 1, right, bottom, c); });
    img.line(1, 1, mid, 6, pal::khaki1);
    img.line(right, 1, mid, 6, pal::khaki1);
    img.fillCircle(mid + 0.5, 6.5, 1.6, pal::red2);
    img.set(mid - 1, 5, pal::rust3);
    // The stamp comes after the flap's lines because it covers the end of the right one.
    img.fillRect(right - 4, 2, 3, 3, pal::navy2);
    img.outline(pal::nearBlack);
    return img;
}

// Never drawn by the game; a small bear so the file still holds a picture.
Image teddyBear() {
    Image img(16, 16);
    shadedPart(img, ramps::rust, [](Image& l, Rgba c) {
        l.fillCircle(8, 5.5, 4, c);
        l.fillCircle(4, 2.5, 1.8, c);
        l.fillCircle(12, 2.5, 1.8, c);
        l.fillEllipse(8, 11.5, 4.5, 3.8, c);
        l.fillCircle(3.5, 10, 1.8, c);
        l.fillCircle(12.5, 10, 1.8, c);
    });
    img.fillEllipse(8, 7, 1.8, 1.2, pal::khaki3);
    img.set(7, 6, pal::nearBlack);
    img.set(6, 4, pal::nearBlack);
    img.set(9, 4, pal::nearBlack);
    img.outline(pal::nearBlack);
    return img;
}

// Registers the group by name; the pictures are painted only when the function passed here is
// called.
const GroupRegistration pickups("props.pickups", [](const Output& out) {
    out.texture("hmgPickup.bmp", standing(hmgPickup()));
    out.texture("rocketLauncherPickup.bmp", standing(rocketLauncherPickup()));
    out.texture("flameshotPickup.bmp", standing(flameshotPickup()));
    out.texture("grenadeBox.bmp", standing(grenadeBox()));
    out.texture("badge.bmp", standing(badge()));
    out.texture("can.bmp", standing(can()));
    out.texture("fish.bmp", standing(fish()));
    out.texture("pigPickup.bmp", standing(pig()));
    out.texture("gasCan.bmp", standing(gasCan()));
    out.texture("letter.bmp", standing(letter()));
    out.texture("teddyBear.bmp", teddyBear());
});

}  // namespace
