#!/usr/bin/env bash
# Regenerates the twenty pictures of resources/: the formulas, the logo and the two phase sketches.
# Each one is typeset or drawn from its source in tools/pictures/ (a LaTeX formula body, or a TikZ
# drawing), rendered at high resolution, scaled to fit its canvas with a small white margin and
# written as a JPEG of exactly the canvas's size. The build does not run this script: the pictures
# are committed, so only whoever changes a picture needs the tools below.
#
# Debian packages needed:
#   texlive-latex-base texlive-pictures texlive-fonts-recommended
#   ghostscript imagemagick
#
# Usage: tools/make-pictures.sh            (writes every picture into resources/)
set -euo pipefail
cd "$(dirname "$0")/.."

src=tools/pictures
out=resources
# ImageMagick's own programs, whatever else may be earlier on the PATH.
convert=/usr/bin/convert
identify=/usr/bin/identify

render_dpi=1200 # resolution of the first rendering, before it is scaled into its box
max_dpi=150     # the largest final resolution, so short formulas do not outgrow the long ones

for tool in pdflatex gs "$convert" "$identify"; do
    command -v "$tool" >/dev/null || {
        echo "make-pictures: $tool is missing (see the package list at the top of this script)" >&2
        exit 1
    }
done

# file, source (tools/pictures/<source>.tex), width, height, margin (pixels), kind:
# "math" sources hold a formula typeset in display style, "draw" sources a whole tikzpicture.
pictures=(
    "tau1.jpg       tau1        64  38 2 math"
    "delta1.jpg     delta1      68  41 2 math"
    "pressure1.JPG  pressure1  165  49 3 math"
    "emp1.JPG       emp1       346  41 3 math"
    "emp2.JPG       emp2       280  48 3 math"
    "emp3.JPG       emp3       496  47 3 math"
    "fugacity1.JPG  fugacity1  309  48 3 math"
    "helmholtz1.JPG helmholtz1 198  39 2 math"
    "enthalpy1.JPG  enthalpy1  336  49 3 math"
    "entropy1.JPG   entropy1   296  47 3 math"
    "energy1.JPG    energy1    220  49 3 math"
    "cv1.JPG        cv1        258  46 3 math"
    "cp1.JPG        cp1        271  47 3 math"
    "cp2.JPG        cp2        447  50 3 math"
    "joule.JPG      joule       82  45 2 math"
    "sound.JPG      sound       95  58 1 math"
    "gibbs.JPG      gibbs       83  41 1 math"
    "Logo10.jpg     Logo10     354  74 3 draw"
    "Liquid2.jpg    Liquid2    118  43 2 draw"
    "Vapour2.jpg    Vapour2    118  43 2 draw"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for row in "${pictures[@]}"; do
    read -r file name width height margin kind <<<"$row"

    {
        cat "$src/preamble.tex"
        # One page just large enough for the content plus a white border: rendering a whole
        # letter page at the high resolution would take gigabytes.
        echo '\begin{document}'
        echo '\setbox0=\hbox{%'
        if [ "$kind" = math ]; then
            printf '\\(\\displaystyle %s\\)%%\n' "$(cat "$src/$name.tex")"
        else
            cat "$src/$name.tex"
        fi
        echo '}'
        echo '\pdfpagewidth=\dimexpr\wd0+20pt\relax \pdfpageheight=\dimexpr\ht0+\dp0+20pt\relax'
        echo '\hoffset=0pt \voffset=0pt \pdfhorigin=10pt \pdfvorigin=10pt'
        echo '\shipout\vbox{\box0}'
        echo '\end{document}'
    } >"$work/$name.tex"

    if ! (cd "$work" && pdflatex -interaction=nonstopmode -halt-on-error "$name.tex" >"$name.out" 2>&1); then
        echo "make-pictures: LaTeX failed on $src/$name.tex:" >&2
        grep -A3 '^!' "$work/$name.log" >&2 || tail -20 "$work/$name.out" >&2
        exit 1
    fi

    gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r"$render_dpi" \
        -dTextAlphaBits=4 -dGraphicsAlphaBits=4 -sOutputFile="$work/$name-raw.png" "$work/$name.pdf"
    # Cut the page down to the ink.
    "$convert" "$work/$name-raw.png" -alpha remove -bordercolor white -border 1 -fuzz 2% -trim +repage -strip \
        "PNG24:$work/$name-ink.png"

    read -r ink_w ink_h < <("$identify" -format '%w %h\n' "$work/$name-ink.png")
    # The largest size that fits inside the box less its margins, keeping the proportions, and no
    # larger than the cap; rounded down so the ink is never clipped.
    read -r fit_w fit_h < <(awk -v iw="$ink_w" -v ih="$ink_h" -v w="$width" -v h="$height" \
        -v m="$margin" -v r="$render_dpi" -v cap="$max_dpi" 'BEGIN {
            s = (w - 2 * m) / iw
            if ((h - 2 * m) / ih < s) s = (h - 2 * m) / ih
            if (cap / r < s) s = cap / r
            fw = int(iw * s); fh = int(ih * s)
            if (fw < 1) fw = 1
            if (fh < 1) fh = 1
            print fw, fh
        }')

    "$convert" "$work/$name-ink.png" -filter Lanczos -resize "${fit_w}x${fit_h}!" \
        -background white -gravity center -extent "${width}x${height}" \
        -colorspace sRGB -type TrueColor -strip -quality 95 -sampling-factor 1x1 "JPEG:$out/$file"

    size=$("$identify" -format '%wx%h %m' "$out/$file")
    if [ "$size" != "${width}x${height} JPEG" ]; then
        echo "make-pictures: $out/$file came out as $size, not ${width}x${height} JPEG" >&2
        exit 1
    fi
    printf '%-15s %4dx%-3d ink %dx%d\n' "$file" "$width" "$height" "$fit_w" "$fit_h"
done
