#!/usr/bin/env python3
"""Writes random but physically sensible members as model files, for timing and comparing builds.

usage: scripts/generate_members.py SEED OUTDIR [--count N] [--beams B] [--cantilevers SHARE]

Every member has 1 to 20 beams of 1 to 8 m of rolled I sections from resources/Profile_mm.dat,
is held on forks at both ends (u held at the first point; an end sometimes clamped) and at some
inner points, and carries point and beam loads at the top flange, the centroid or the bottom
flange, end moments, a normal force (compression, tension, none, or tension through a part
with a short or faint compressed part beside it) and sometimes springs. --beams fixes the
number of beams (20 reaches the finest mesh, 1000 elements); --cantilevers makes that share
of the members cantilevers, clamped at the first point and free at the last. The same seed
and options write the same files.
"""

import argparse
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
PROFILES = os.path.join(HERE, "..", "resources", "Profile_mm.dat")

# Fixities u, v, w, phi_x, phi_y, phi_z, phi_x' of a support row.
FORK_FIXED_U = (1, 1, 1, 1, 0, 0, 0)
FORK = (0, 1, 1, 1, 0, 0, 0)
CLAMPED_FIXED_U = (1, 1, 1, 1, 1, 1, 1)
CLAMPED = (0, 1, 1, 1, 1, 1, 1)
INNER = (FORK, (0, 1, 0, 0, 0, 0, 0), (0, 0, 1, 0, 0, 0, 0), (0, 1, 1, 0, 0, 0, 0),
         (0, 1, 0, 1, 0, 0, 0))


def read_profiles():
    """(name, bo, to, hw, tw, bu, tu, r) of every database row."""
    rows = []
    with open(PROFILES, encoding="latin-1") as f:
        lines = f.read().splitlines()
    for line in lines[2:]:
        fields = line.split()
        if len(fields) == 8:
            rows.append((fields[0],) + tuple(float(v) for v in fields[1:]))
    return rows


def area(s):
    _, bo, to, hw, tw, bu, tu, _ = s
    return bo * to + hw * tw + bu * tu


def elastic_modulus(s):
    """Iy / (h / 2) of the flanges and the web, without the fillets [mm^3]."""
    _, bo, to, hw, tw, bu, tu, _ = s
    h = to + hw + tu
    arm = (h - to) / 2
    return (2 * bo * to * arm**2 + tw * hw**3 / 12) / (h / 2)


def fixed(value, width, decimals):
    return f"{value:{width}.{decimals}f}"


class Member:
    def __init__(self, g, profiles, n_beams=None, cantilevers=0.0):
        self.g = g
        sections = g.sample(profiles, g.choice((1, 1, 2, 3)))
        self.n_beams = g.choice((g.randint(1, 4), g.randint(1, 20)))
        if n_beams:
            self.n_beams = n_beams
        self.cantilever = cantilevers > 0 and g.random() < cantilevers
        self.last = self.n_beams + 1
        beams = [(10 * round(g.uniform(100, 800)), g.randint(1, len(sections)), g.randint(1, 2))
                 for _ in range(self.n_beams)]
        # The solve refuses sections and materials that no beam uses: number the used ones.
        used_sections = sorted({s for _, s, _ in beams})
        used_materials = sorted({m for _, _, m in beams})
        self.sections = [sections[s - 1] for s in used_sections]
        self.materials = [(235.0, 355.0)[m - 1] for m in used_materials]
        self.beams = [(length, used_sections.index(s) + 1, used_materials.index(m) + 1)
                      for length, s, m in beams]
        # The loads are scaled to the weakest section's elastic moment and squash load, so
        # that the factors lie about where a designer would meet them.
        self.moment = min(elastic_modulus(s) for s in self.sections) * 235e-6  # kNm
        self.squash = min(area(s) for s in self.sections) * 235e-3  # kN
        self.supports, self.node_springs, self.beam_springs = [], [], []
        self.node_loads, self.beam_loads = [], []
        self.hold()
        self.springs()
        self.loads()

    def depth(self, beam):
        s = self.sections[self.beams[beam - 1][1] - 1]
        return s[2] + s[3] + s[6]

    def height(self, beam):
        """Top flange, centroid or bottom flange of the beam's (symmetric) section [mm]."""
        return self.g.choice((-0.5, 0.0, 0.5)) * self.depth(beam)

    def hold(self):
        g = self.g
        if self.cantilever:
            self.supports.append((1, CLAMPED_FIXED_U))
            return
        self.supports.append((1, CLAMPED_FIXED_U if g.random() < 0.2 else FORK_FIXED_U))
        inner_chance = g.choice((0.0, 0.3, 0.6))
        for p in range(2, self.last):
            if g.random() < inner_chance:
                self.supports.append((p, g.choice(INNER)))
        end = CLAMPED if g.random() < 0.15 else FORK
        if g.random() < 0.1:  # warping held at the end
            end = end[:6] + (1,)
        self.supports.append((self.last, end))

    def springs(self):
        g = self.g
        if g.random() < 0.4:
            for p in range(2, self.last):
                if g.random() < 0.5:
                    beam = min(p, self.n_beams)
                    self.node_springs.append(
                        (p, g.uniform(100, 1000) if g.random() < 0.3 else 0.0, g.uniform(50, 2000),
                         self.height(beam), g.uniform(0, 50), 0.0,
                         g.uniform(0, 5) if g.random() < 0.3 else 0.0))
        if g.random() < 0.3:
            for b in range(1, self.n_beams + 1):
                if g.random() < 0.4:
                    self.beam_springs.append((b, 0.0, g.uniform(0, 100), self.height(b),
                                              g.uniform(0, 20), 0.0, 0.0))

    def loads(self):
        g = self.g
        for b in range(1, self.n_beams + 1):
            if g.random() < 0.6:
                span = self.beams[b - 1][0] / 1000
                qx = g.uniform(-2, 2) if g.random() < 0.1 else 0.0
                qz = g.uniform(0.05, 0.6) * 8 * self.moment / span**2
                self.beam_loads.append((b, qx, qz, self.height(b)))
        span = sum(length for length, _, _ in self.beams) / 1000 / self.n_beams
        points = {}

        def add(p, Fx=0.0, Fz=0.0, z=0.0, My=0.0):
            old = points.get(p, (0.0, 0.0, 0.0, 0.0))
            points[p] = (old[0] + Fx, old[1] + Fz, z if Fz else old[2], old[3] + My)

        for _ in range(g.choice((0, 1, 1, 2, 3))):
            p = g.randint(1, self.last)
            add(p, Fz=g.uniform(0.05, 0.5) * 4 * self.moment / span,
                z=self.height(min(p, self.n_beams)))
        if g.random() < 0.5:
            add(1, My=g.uniform(-0.6, 0.6) * self.moment)
        if g.random() < 0.5:
            add(self.last, My=g.uniform(-0.6, 0.6) * self.moment)
        squash = self.squash
        kind = g.choice(("compression", "compression", "tension", "none", "partial", "faint"))
        inner = g.randint(2, self.last - 1) if self.last > 2 else self.last
        if kind == "compression":
            add(self.last, Fx=-g.uniform(0.02, 0.5) * squash)
        elif kind == "tension":
            add(self.last, Fx=g.uniform(0.05, 0.9) * squash)
        elif kind == "partial":  # pulled up to an inner point, compressed beyond it
            add(inner, Fx=g.uniform(0.1, 0.9) * squash)
            add(self.last, Fx=-g.uniform(0.01, 0.3) * squash)
        elif kind == "faint":  # a faint compression beside a strong tension, or a short part
            if g.random() < 0.5:
                add(inner, Fx=g.uniform(0.2, 0.9) * squash)
                add(self.last, Fx=-g.uniform(0.01, 1.0))
            elif self.last > 2:  # the first beam compressed, the rest pulled
                pull = g.uniform(0.2, 0.9) * squash
                add(self.last, Fx=pull)
                add(2, Fx=-pull - g.uniform(0.01, 0.3) * squash)
            else:
                add(self.last, Fx=-g.uniform(0.01, 1.0))
        if not points and not self.beam_loads:
            add(self.last, Fx=-g.uniform(0.02, 0.5) * squash)
        self.node_loads = [(p,) + v for p, v in sorted(points.items())]
        self.kind = kind

    def text(self):
        out = ["TARNOVEL", "Version  1.20", "01/01/2026 ", "*", "*BEAMS", f"{self.n_beams:4d}"]
        for b, (length, s, m) in enumerate(self.beams, 1):
            out.append(f"{b:3d} {fixed(length, 10, 1)} {s:3d} {m:3d}")
        out += [" 0.500E+00", "*SECTIONS", f"{len(self.sections):4d}"]
        for i, (name, *dims) in enumerate(self.sections, 1):
            out.append(f"{i:3d} " + " ".join(fixed(d, 6, 1) for d in dims) + f" {name:15s}")
        out += ["*MATERIALS", f"{len(self.materials):4d}"]
        for i, fy in enumerate(self.materials, 1):
            out.append(f"{i:3d} 210000.0  0.300 {fixed(fy, 6, 1)}")
        out += ["*SUPPORTS", f"{len(self.supports):4d}"]
        for p, flags in self.supports:
            out.append(f"{p:3d}" + "".join(f" {f:2d}" for f in flags))
        out += ["*SPRINGS_ON_NODES", f"{len(self.node_springs):4d}"]
        for p, *values in self.node_springs:
            out.append(f"{p:3d}" + "".join(" " + fixed(v, 12, 3) for v in values))
        out += ["*SPRINGS_ON_BEAMS", f"{len(self.beam_springs):4d}"]
        for b, *values in self.beam_springs:
            out.append(f"{b:3d}" + "".join(" " + fixed(v, 12, 2) for v in values))
        out += ["*NODAL_LOADS", f"{len(self.node_loads):4d}"]
        for p, *values in self.node_loads:
            out.append(f"{p:3d}" + "".join(" " + fixed(v, 10, 2) for v in values))
        out += ["*BEAMLOADS", f"{len(self.beam_loads):4d}"]
        for b, qx, qz, z in self.beam_loads:
            out.append(f"{b:3d} {fixed(qx, 12, 2)} {fixed(qz, 12, 2)} {fixed(z, 6, 1)}")
        return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description="Writes random members as model files.")
    parser.add_argument("seed", type=int)
    parser.add_argument("outdir")
    parser.add_argument("--count", type=int, default=60)
    parser.add_argument("--beams", type=int, choices=range(1, 21), metavar="1..20")
    parser.add_argument("--cantilevers", type=float, default=0.0)
    args = parser.parse_args()
    g = random.Random(args.seed)
    profiles = read_profiles()
    os.makedirs(args.outdir, exist_ok=True)
    for i in range(1, args.count + 1):
        member = Member(g, profiles, args.beams, args.cantilevers)
        shape = "cantilever_" if member.cantilever else ""
        name = f"member_{i:03d}_{member.n_beams}beams_{shape}{member.kind}.inp"
        with open(os.path.join(args.outdir, name), "w", encoding="latin-1") as f:
            f.write(member.text())


if __name__ == "__main__":
    main()
