#!/usr/bin/env python3
"""Draws the program's icon: a green rounded square with a white tick, the
mark of a class signed in. Writes morvane.ico with 16, 24, 32 and 48
pixel images.

    /usr/bin/python3 make_icon.py     (Debian: python3-pil)
"""
from PIL import Image, ImageDraw

SCALE = 8
SIZE = 48


def draw_icon():
    big = SIZE * SCALE
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    margin = big * 0.06
    draw.rounded_rectangle([margin, margin, big - margin, big - margin],
                           radius=big * 0.2, fill=(0, 176, 80, 255))
    width = int(big * 0.11)
    tick = [(big * 0.27, big * 0.52), (big * 0.44, big * 0.69), (big * 0.74, big * 0.35)]
    draw.line(tick, fill=(255, 255, 255, 255), width=width, joint="curve")
    for x, y in (tick[0], tick[2]):  # round ends
        r = width / 2
        draw.ellipse([x - r, y - r, x + r, y + r], fill=(255, 255, 255, 255))
    return image.resize((SIZE, SIZE), Image.LANCZOS)


if __name__ == "__main__":
    draw_icon().save("morvane.ico", sizes=[(16, 16), (24, 24), (32, 32), (48, 48)],
                     bitmap_format="bmp")
