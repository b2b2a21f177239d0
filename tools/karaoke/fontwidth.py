"""Advance widths of a TrueType font, read straight from its cmap and hmtx tables, so a sung line can be
laid out at the spacing the page will draw it with (kerning is left out: a pixel or two per word)."""

import struct


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        n = struct.unpack(">H", self.data[4:6])[0]
        self.tables = {}
        for i in range(n):
            tag, _, offset, length = struct.unpack(">4sIII", self.data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (offset, length)
        self.units = struct.unpack(">H", self._at("head", 18, 2))[0]
        self.metrics = struct.unpack(">H", self._at("hhea", 34, 2))[0]
        self.cmap = self._cmap()

    def _at(self, tag, pos, size):
        offset, _ = self.tables[tag]
        return self.data[offset + pos:offset + pos + size]

    def _cmap(self):
        base, _ = self.tables["cmap"]
        d = self.data
        count = struct.unpack(">H", d[base + 2:base + 4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", d[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + offset
            if struct.unpack(">H", d[sub:sub + 2])[0] == 4 and platform in (0, 3):
                return self._format4(sub)
        raise ValueError("no Unicode cmap")

    def _format4(self, sub):
        d = self.data
        segs = struct.unpack(">H", d[sub + 6:sub + 8])[0] // 2
        ends = struct.unpack(">%dH" % segs, d[sub + 14:sub + 14 + 2 * segs])
        p = sub + 16 + 2 * segs
        starts = struct.unpack(">%dH" % segs, d[p:p + 2 * segs])
        deltas = struct.unpack(">%dh" % segs, d[p + 2 * segs:p + 4 * segs])
        range_at = p + 4 * segs
        ranges = struct.unpack(">%dH" % segs, d[range_at:range_at + 2 * segs])
        out = {}
        for k in range(segs):
            for c in range(starts[k], ends[k] + 1):
                if c == 0xFFFF:
                    continue
                if ranges[k] == 0:
                    g = (c + deltas[k]) & 0xFFFF
                else:
                    at = range_at + 2 * k + ranges[k] + 2 * (c - starts[k])
                    g = struct.unpack(">H", d[at:at + 2])[0]
                    g = (g + deltas[k]) & 0xFFFF if g else 0
                out[c] = g
        return out

    def advance(self, glyph):
        g = min(glyph, self.metrics - 1)
        return struct.unpack(">H", self._at("hmtx", 4 * g, 2))[0]

    def width(self, text, size):
        return sum(self.advance(self.cmap.get(ord(c), 0)) for c in text) * size / self.units
