"""Scene pictures of the picture presentations beyond the house of makepictures.py.

Each drawing is 640 x 480 (the presentation places words at pixels of the picture), and the
word areas in bonus/prezentacje/*.pre.txt of the courses follow the shapes drawn here.
"""


def scene_park():
    return ["-size", "640x480", "gradient:#cfe8fa-#f3f9ff",
            "-fill", "#ffd166", "-draw", "circle 470,70 506,70",
            "-fill", "white", "-draw", "ellipse 300,80 60,25 0,360", "-draw", "ellipse 340,70 45,25 0,360",
            "-draw", "ellipse 260,88 40,18 0,360",
            "-fill", "#8fd18f", "-draw", "rectangle 0,300 640,480",
            "-fill", "#6fb7e0", "-draw", "ellipse 500,400 100,40 0,360",
            "-fill", "#e8d3a3", "-draw", "polygon 200,480 280,300 340,300 300,480",
            "-fill", "#7a5230", "-draw", "rectangle 90,200 110,330",
            "-fill", "#3f9b4f", "-draw", "circle 100,170 100,120",
            "-fill", "#8b5a2b", "-draw", "rectangle 380,280 500,290", "-draw", "rectangle 380,300 500,312",
            "-draw", "rectangle 390,312 396,335", "-draw", "rectangle 484,312 490,335",
            "-fill", "none", "-stroke", "#3f9b4f", "-strokewidth", "3", "-draw", "line 150,420 150,380",
            "-stroke", "none", "-fill", "#e76f51", "-draw", "circle 150,366 150,356", "-draw", "circle 140,376 140,366",
            "-draw", "circle 160,376 160,366", "-fill", "#ffd166", "-draw", "circle 150,372 150,367",
            "-fill", "none", "-stroke", "#1f4e79", "-strokewidth", "3",
            "-draw", "polyline 415,115 430,127 445,115"]


def scene_room():
    return ["-size", "640x480", "gradient:#f6eddc-#efe0c5",
            "-fill", "#c8a27a", "-draw", "rectangle 0,380 640,480",
            "-fill", "#9fd3f5", "-stroke", "white", "-strokewidth", "6", "-draw", "rectangle 60,80 200,200",
            "-strokewidth", "3", "-draw", "line 130,80 130,200",
            "-fill", "#ffd166", "-stroke", "#8b5a2b", "-strokewidth", "6", "-draw", "rectangle 280,100 380,170",
            "-stroke", "#6b4f3a", "-strokewidth", "2", "-draw", "line 480,0 480,60",
            "-stroke", "none", "-fill", "#f4a261", "-draw", "polygon 465,60 495,60 515,95 445,95",
            "-fill", "#8b5a2b", "-draw", "rectangle 480,160 540,380",
            "-fill", "#ffd166", "-draw", "circle 527,275 527,270",
            "-fill", "#a0522d", "-draw", "rectangle 215,300 395,315", "-draw", "rectangle 225,315 235,380",
            "-draw", "rectangle 375,315 385,380",
            "-fill", "#6b4f3a", "-draw", "rectangle 405,320 465,330", "-draw", "rectangle 455,250 465,320",
            "-draw", "rectangle 407,330 413,380", "-draw", "rectangle 457,330 463,380",
            "-fill", "#7a9cc6", "-draw", "rectangle 40,330 200,400", "-draw", "rectangle 40,290 55,400",
            "-fill", "white", "-draw", "roundrectangle 60,318 110,338 6,6"]


DRAWINGS = {"scene_park": scene_park, "scene_room": scene_room}
# Scene picture file of a presentation -> its drawing.
PRESENTATION_SCENES = {"park.jpg": "scene_park", "pokoj.jpg": "scene_room"}
