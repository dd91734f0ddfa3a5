#!/usr/bin/env python3
"""Draws the three 48 x 48 course-state badges of the course list.

    /usr/bin/python3 make_badges.py     (Debian: python3-pil, fonts-dejavu-core)

Each picture is drawn at four times its size and scaled down, for smooth
edges, onto a transparent surround; the picture sits in the middle.
"""
from PIL import Image, ImageDraw, ImageFont

SCALE = 4
SIZE = 48
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def canvas():
    return Image.new("RGBA", (SIZE * SCALE, SIZE * SCALE), (0, 0, 0, 0))


def box(draw, width, height, fill):
    left = (SIZE - width) / 2 * SCALE
    top = (SIZE - height) / 2 * SCALE
    draw.rounded_rectangle(
        [left, top, left + width * SCALE - 1, top + height * SCALE - 1],
        radius=3 * SCALE, fill=fill)


def word(draw, text, colour, size):
    font = ImageFont.truetype(FONT, size * SCALE)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
    x = (SIZE * SCALE - (right - left)) / 2 - left
    y = (SIZE * SCALE - (bottom - top)) / 2 - top
    draw.text((x, y), text, font=font, fill=colour)


def save(image, name):
    image.resize((SIZE, SIZE), Image.LANCZOS).save(name, optimize=True)


def live():
    image = canvas()
    draw = ImageDraw.Draw(image)
    box(draw, 37, 19, (0, 176, 80, 255))
    word(draw, "LIVE", (255, 255, 255, 255), 10)
    save(image, "badge_live.png")


def out():
    image = canvas()
    draw = ImageDraw.Draw(image)
    box(draw, 37, 19, (0, 0, 0, 26))  # black at 10 %
    word(draw, "Out", (110, 110, 110, 255), 10)
    save(image, "badge_out.png")


def upcoming():
    image = canvas()
    draw = ImageDraw.Draw(image)
    colour = (28, 33, 40, 255)
    width, height = 12, 9
    left = (SIZE - width) / 2 * SCALE
    top = (SIZE - height) / 2 * SCALE
    stroke = 2 * SCALE
    for offset in (0, 4.5 * SCALE):  # two chevrons, one above the other
        y = top + offset
        points = [(left, y), (left + width * SCALE / 2, y + 4.5 * SCALE - stroke / 2),
                  (left + width * SCALE, y)]
        draw.line(points, fill=colour, width=stroke, joint="curve")
    save(image, "badge_upcoming.png")


if __name__ == "__main__":
    live()
    out()
    upcoming()
